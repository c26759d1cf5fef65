#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

/// A practice target's flash: green when the practice ball enters, cyan again 0.2 s later.
class Target_Colour_Change : public eng::Behaviour {
public:
    eng::Color _green = eng::Color::rgb8(60, 230, 90);
    eng::Color _cyan = eng::Color::rgb8(40, 210, 230);

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void setColour(const eng::Color& c);
    eng::Routine Turn_Cyan();
};
