#pragma once
#include "engine/ui/Image.h"
#include "game/player/InitiateLobbing_WarmUp.h"
#include "game/player/InitiateRallies_WarmUp.h"
#include "game/player/SwipeBar.h"

class TouchScreen_WarmUp;
struct TouchScreenWarmUpTraits {
    using Lobbing = InitiateLobbing_WarmUp;
    using Rallies = InitiateRallies_WarmUp;
    static void lob(Lobbing& s) { s.initiateLobbing_WarmUp(); }
    static void rally(Rallies& s) { s.initiateRallies_WarmUp(); }
};

/// The swipe bar of the warm-up rally: calls the warm-up trigger switches and colours the bar
/// while a finger is on it.
class TouchScreen_WarmUp : public SwipeBar<TouchScreen_WarmUp, TouchScreenWarmUpTraits> {
public:
    /// The bar's image and its colours while touched / untouched (set-up).
    eng::Ref<eng::Image> _swipeBarBlack;
    eng::Color _swipedColor = eng::Color::white();
    eng::Color _nonSwipedColor = eng::Color::white();

private:
    friend class SwipeBar<TouchScreen_WarmUp, TouchScreenWarmUpTraits>;
    void panelTouched(bool began);
};
