#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The scrolling board: two copies of the text move toward `EndPoint` at 150 units a second
/// and jump back to `SpawnPoint` when they reach it, so the line runs without a gap.
class LEDText : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> _textA, _textB;
    eng::Ref<eng::GameObject> SpawnPoint, EndPoint;

    void fixedUpdate() override;

    static constexpr float kSpeed = 150.0f;
    static constexpr float kArrived = 0.05f;
};
