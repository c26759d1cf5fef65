#pragma once
/// Shared body of the two automatic serve launchers of the demonstration and lob-practice
/// scenes: aim on one call, throw flat on the next (reference `BatAIpos`).
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

class AutoServeLauncher : public eng::Behaviour {
public:
    /// The ball template (set-up); each throw makes one copy with gravity on.
    eng::Prefab PingPongPrefab;
    /// Reference for the fall height and distance (set-up).
    eng::Ref<eng::GameObject> BatAIpos;
    /// The landing point holder (set-up).
    eng::Ref<eng::GameObject> LandingSpot;
    /// Aimed: the next call throws.
    bool _targetReady = false;

protected:
    /// No live ball ("PingPongBall") is in the scene.
    static bool noLiveBall();
    /// Puts `LandingSpot` at `point` and sets `_targetReady`.
    void aim(const eng::Vec3& point, std::string_view who);
    /// Flat throw onto `LandingSpot` from this object, measured from `BatAIpos`; clears
    /// `_targetReady` (also when the throw is skipped, so the next call aims again).
    void throwServe(std::string_view who);
};
