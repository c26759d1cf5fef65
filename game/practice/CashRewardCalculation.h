#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}
class GradingPrac;
class ZoomDownAnimation;

/// The lesson's cash reward on the results panel ("TextCash"): once the grade letter has zoomed
/// down, counts up from 0 to the grade's reward, one per physics step after half a second, and
/// pays it into the profile when the count gets there.
class CashRewardCalculation : public eng::Behaviour {
public:
    int cashRewardAmt = 0;
    int countingUpCash = 0;
    eng::Ref<eng::Text> thisCashStackText;
    eng::Ref<GradingPrac> scriptGradingPrac;
    eng::Ref<ZoomDownAnimation> scriptZoomDownAnim;
    /// The cash count has reached its reward: the cookies may count.
    bool cookiesStartCount = false;
    bool saveOnce = true;
    /// The count is still written (cleared when the result is doubled).
    bool textOnce = true;

    /// Real seconds each count step waits.
    static constexpr float kStepWait = 0.5f;
    /// The cash a grade earns ("E" 25 up to "S!" 175); 0 for anything else.
    static int rewardFor(std::string_view grade);

    void awake() override;
    void fixedUpdate() override;

private:
    eng::Routine startCountingUp();
};
