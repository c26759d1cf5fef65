#pragma once
#include "engine/core/Behaviour.h"

/// The speed buttons 100, 80 and 60: each stores the profile's `speed` (0, 1, 2), saves the
/// profile and reloads it. Play resumes at time scale 1, 0.9 or 0.8 (`freeze.UnFreeze`).
class SetSpeedTo60 : public eng::Behaviour {
public:
    SetSpeedTo60();

    void setSpeedTo100() { setSpeed(0); }
    void setSpeedTo80() { setSpeed(1); }
    void setSpeedTo60() { setSpeed(2); }

private:
    void setSpeed(int speed);
};
