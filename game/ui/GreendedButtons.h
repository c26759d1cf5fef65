#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// A group of choice buttons (tag "BttnsSOM"): the one named like this object is coloured
/// `pressedColor`, every other `notPressedColor`.
class GreendedButtons : public eng::Behaviour {
public:
    eng::Color pressedColor{0.3f, 0.85f, 0.4f, 1.0f};
    eng::Color notPressedColor = eng::Color::white();
    GreendedButtons();
    void greendedButtons();
};
