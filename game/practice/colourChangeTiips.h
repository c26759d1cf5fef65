#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

/// The tips button ("ButtonTips"): its colour state 1..4 switches between green (tips on) and
/// grey; in state 1 a ball coming without a finger on the screen shows the touch reminder.
class colourChangeTiips : public eng::Behaviour {
public:
    eng::Color _green = eng::Color::rgb8(60, 200, 90);
    eng::Color _grey = eng::Color::rgb8(130, 130, 130);
    int Color = 1;
    eng::Ref<eng::AudioSource> _AS;

    colourChangeTiips();
    void start() override;
    /// The button: the next colour state (nothing while the game is paused).
    void ColorChange();
    /// Writes the state (the warm-up's instructions set 1 after 30 s).
    void setColor(int color);
    /// Shows the touch reminder ("Reminder", "ReminderText") while the state is 1.
    void remindIfTipsOn();
};
