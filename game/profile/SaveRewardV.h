#pragma once
#include "engine/core/Behaviour.h"

/// A fixed reward credited when the object is created: 500 cash, then 10 cookies.
class SaveRewardV : public eng::Behaviour {
public:
    void start() override;
};
