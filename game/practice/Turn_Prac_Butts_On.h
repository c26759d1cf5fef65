#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// Makes the buttons of every "Practice_Buttons" object interactable (collected on start).
class Turn_Prac_Butts_On : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> _practice_Buttons;

    Turn_Prac_Butts_On();
    void start() override;
    void turn_Prac_Butts_On();
};
