#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

/// On each mode button: cyan marks the chosen mode, dark grey the other two.
class CtrlsBttnColourChange : public eng::Behaviour {
public:
    CtrlsBttnColourChange() {
        TT_OP(CtrlsBttnColourChange, changeItsColourCyan);
        TT_OP(CtrlsBttnColourChange, changeItsColourDarkGrey);
    }

    /// The button's image (set-up; its own image when left empty).
    eng::Ref<eng::Image> _buttonImage;
    /// The two colours (set-up).
    eng::Color _cyan{0.0f, 1.0f, 1.0f, 1.0f};
    eng::Color _darkGrey{0.25f, 0.25f, 0.25f, 1.0f};

    void awake() override {
        if (!_buttonImage) _buttonImage = getComponent<eng::Image>();
    }
    void changeItsColourCyan() { paint(_cyan); }
    void changeItsColourDarkGrey() { paint(_darkGrey); }

private:
    void paint(const eng::Color& c) {
        // Called by the settings readers possibly before this button's own awake.
        if (!_buttonImage) _buttonImage = getComponent<eng::Image>();
        if (eng::Image* image = _buttonImage.get()) image->color = c;
    }
};
