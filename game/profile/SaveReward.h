#pragma once
#include "engine/core/Behaviour.h"

/// A fixed reward credited when the object is created: 200 cash, then 5 cookies.
class SaveReward : public eng::Behaviour {
public:
    void start() override;
};
