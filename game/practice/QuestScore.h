#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/practice/Quest.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

/// A stroke quest's counter: the profile's stroke count (capped at the target and saved) over
/// the target, the ratio for the progress bar, and the claim button once complete.
class QuestScore : public eng::Behaviour {
public:
    Quest quest = Quest::TopSpin;
    /// The target; must be positive.
    int scoreDenominator = 1;
    int topSpinScore = 0;
    int stepAroundFHScore = 0;
    int dropShotScore = 0;
    eng::Ref<eng::Text> QuestCompletionPts;
    float ratio = 0;
    eng::Ref<eng::Image> claimButton;
    eng::Ref<eng::Text> claimButtonText;

    void awake() override;
    void update() override;
    void lateUpdate() override;

    /// The canvas this object is drawn on is showing.
    static bool onShownCanvas(const eng::Component& c);

private:
    /// The count the text shows, so the text is only written when it changes.
    int shownCount_ = -1;
};
