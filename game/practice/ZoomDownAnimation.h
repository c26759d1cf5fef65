#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}
class PracticeSpecScore;

/// The grade letter: shown when both counts are done; when its zoom's first pass ends the
/// shown grade is stored in the lesson's profile field.
class ZoomDownAnimation : public eng::Behaviour {
public:
    eng::Ref<PracticeSpecScore> scriptSpecScoreCount;
    bool Once = true;
    bool checkOnce = true;
    eng::Ref<eng::Animator> BigGradeAnimator;
    eng::Ref<eng::Text> GradeText;
    bool zoomedDown = false;
    std::string scene;

    void awake() override;
    void start() override;
    void update() override;
    /// Writes the shown grade into `L1`..`L9` of the lesson played here, and saves.
    void saveGrading();
};
