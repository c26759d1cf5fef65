#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class QuestLessonNumber;

/// A lesson quest: shows the lesson's stored grade; complete (claim button shown) at "S!".
class QuestRetrieveSavedLessonGrade : public eng::Behaviour {
public:
    eng::Ref<QuestLessonNumber> _scriptQuestLessonNo;
    eng::Ref<eng::Text> currentGrade;
    eng::Ref<eng::Image> claimButtonIMG;
    eng::Ref<eng::Text> claimButtonTXT;

    void awake() override;
    void update() override;
};
