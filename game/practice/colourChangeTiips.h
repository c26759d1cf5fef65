#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

/// The tips button (tag "ButtonTips"): a four-state colour switch that also decides whether the
/// touch reminder is shown. States 1 and 2 are tips on (green) and off (grey); 3 and 4 the same
/// while the warm-up instructions are up.
class colourChangeTiips : public eng::Behaviour {
public:
    /// The button's colours (set-up).
    eng::Color _green{0.25f, 0.75f, 0.35f, 1.0f};
    eng::Color _grey{0.55f, 0.55f, 0.55f, 1.0f};
    /// State 1 to 4.
    int Color = 1;
    /// Its own sound source, found on start.
    eng::Ref<eng::AudioSource> _AS;

    colourChangeTiips();
    void start() override;
    /// The button's press: next state and colour by the table, with its sound; nothing while
    /// the game is paused.
    void ColorChange();
    /// Writes the state (the warm-up's instructions set it to 1 after 30 s).
    void setColor(int color);
    /// Shows the touch reminder when the tips are on (state 1).
    void remindIfTipsOn();

private:
    void paint(const eng::Color& colour);
};
