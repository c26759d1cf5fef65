#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Button: shows `theTextToBeOffAfterOneSec` and hides it 0.5 s later.
class TextEnabledForOneSec : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> theTextToBeOffAfterOneSec;
    static constexpr float kShowSeconds = 0.5f;
    TextEnabledForOneSec();
    void runOnAndOffRoutine();

private:
    eng::Routine onAndOff();
};
