#pragma once
/// Shared body of the touch-zone colour hints (`DetectTouchPos`, `DetectTouchPos2`): each
/// frame, a touch above 40 % of the screen height (upper zone) or between 10 % and 40 %
/// (middle zone) colours the hint's own image and the text in its children; the bottom 10 %
/// is ignored. The hints differ in which zone is green and whether they show the
/// "ThumbReturnText" text in the upper zone (their traits).
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

template <class Traits>
class TouchZoneHint : public eng::Behaviour {
public:
    /// The two hint colours (set-up).
    eng::Color _white = eng::Color::white();
    eng::Color _green = eng::Color::white();

    static constexpr float kUpperFrom = 0.4f;
    static constexpr float kMiddleFrom = 0.1f;

    void update() override;

private:
    void paint(const eng::Color& c);
    void showThumbText(bool shown);
};

struct DetectTouchPosTraits {
    static constexpr bool kUpperGreen = false;
    static constexpr bool kThumbText = false;
};
struct DetectTouchPos2Traits {
    static constexpr bool kUpperGreen = true;
    static constexpr bool kThumbText = true;
};
