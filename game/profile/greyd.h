#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// Colours every calendar box background (tag "d") grey.
class greyd : public eng::Behaviour {
public:
    eng::Color grey = eng::Color::rgb8(120, 120, 128);

    greyd();
    void greyall();
};
