#pragma once
/// Shared base of the shot families on the ball: each family moves aim points ("acquire
/// target") and launches the ball through them ("launch to") with the angled or the flat form
/// of ShotSolver. The families differ only in their tables, aim objects and angles.
#include <span>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

class ShotFamily : public eng::Behaviour {
public:
    /// The body whose gravity each launch switches on (the launched ball must fly under
    /// gravity). Set by the scene set-up; when empty, the ball's own body is used. The velocity
    /// itself is always set on the ball's own body.
    eng::Ref<eng::Rigidbody> PingPongPrefab;

    /// Log text written (with the operation and the values) when a launch has no solution.
    static constexpr std::string_view kNoLaunchLog = "no launch through the aim point, velocity kept";

protected:
    /// The active object tagged `tag`; logs an error naming `op` when there is none.
    eng::GameObject* findTagged(const char* tag, std::string_view op) const;
    /// Moves `aim` to `point` (no-op for a null aim).
    static void placeAim(eng::GameObject* aim, const eng::Vec3& point);
    /// One of `points`, drawn uniformly (eng::Random::range(0, n)).
    static eng::Vec3 pickOne(std::span<const eng::Vec3> points);
    /// Uniform real between a and b inclusive; either bound may be the larger.
    static float drawBetween(float a, float b);

    /// Angled launch through `aim` at the elevation whose tangent is `tanTheta`, under the
    /// physics gravity. Returns false (velocity and pose untouched, one log line) without a
    /// solution or without a body or aim.
    bool launchAngled(eng::GameObject* aim, float tanTheta, std::string_view op);
    /// Angled launch at `degrees` of elevation.
    bool launchAngledDegrees(eng::GameObject* aim, float degrees, std::string_view op);
    /// Flat launch onto `aim`; false (nothing changed, one log line) when the aim is not below.
    bool launchFlat(eng::GameObject* aim, std::string_view op);

private:
    eng::Rigidbody* ballBody(std::string_view op) const;
    void enableGravity(eng::Rigidbody& own) const;
};
