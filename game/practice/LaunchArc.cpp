#include "game/practice/LaunchArc.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/core/ShotSolver.h"
#include "game/core/VecText.h"

using eng::GameObject;
using eng::Log;
using eng::Vec3;

namespace {
// Faces the landing spot at the launcher's own height; straight above it keeps the old facing.
void faceLevelled(GameObject& launcher, const Vec3& landing) {
    eng::Transform& t = launcher.transform();
    const Vec3 from = t.position();
    const Vec3 level{landing.x, from.y, landing.z};
    if (Vec3::distance(from, level) > 1e-6f) t.setRotation(eng::Quat::lookRotation(level - from, Vec3::up()));
}

GameObject* spawn(GameObject& launcher, const eng::Prefab& prefab, const Vec3& velocity, std::string_view who) {
    GameObject* ball = eng::instantiate(prefab, launcher.transform().position(), launcher.transform().rotation());
    if (!ball) {
        Log::error(who, ": the ball template built nothing, launch skipped");
        return nullptr;
    }
    eng::Rigidbody* body = LaunchArc::bodyOf(*ball);
    if (!body) {
        Log::error(who, ": the ball template has no rigid body, it was made without a velocity");
        return ball;
    }
    body->setUseGravity(true);
    body->setVelocity(velocity);
    return ball;
}
}  // namespace

eng::Rigidbody* LaunchArc::bodyOf(GameObject& ball) { return ball.getComponentInChildren<eng::Rigidbody>(true); }

GameObject* LaunchArc::throwFlat(GameObject& launcher, const Vec3& reference, const Vec3& landing,
                                 const eng::Prefab& prefab, std::string_view who) {
    if (!prefab) {
        Log::error(who, ": no ball template, launch skipped");
        return nullptr;
    }
    // The solver measures height and distance from the reference; the launcher only gives the
    // direction, so the speed is the magnitude of the reference's solution.
    auto solved = ShotSolver::flat(reference, landing, eng::Quat::identity());
    if (!solved) {
        Log::warning(who, ": ", kSkipLog, " (reference ", VecText{reference}, ", landing ", VecText{landing}, ", flat)");
        return nullptr;
    }
    faceLevelled(launcher, landing);
    const Vec3 velocity = launcher.transform().forward() * solved->velocity.magnitude();
    return spawn(launcher, prefab, velocity, who);
}

bool LaunchArc::angledVelocity(GameObject& launcher, const Vec3& landing, float tanTheta, std::string_view who,
                               Vec3& velocity) {
    const Vec3 from = launcher.transform().position();
    // The drills take the height difference the other way round from the rally shots: mirror
    // the spot about the launcher's height so the solver's aim.y − ball.y is from.y − landing.y.
    const Vec3 mirrored{landing.x, 2.0f * from.y - landing.y, landing.z};
    auto solved = ShotSolver::angled(from, mirrored, eng::Physics::gravity().y, tanTheta);
    if (!solved) {
        Log::warning(who, ": ", kSkipLog, " (launcher ", VecText{from}, ", landing ", VecText{landing}, ", tan ", tanTheta, ')');
        return false;
    }
    launcher.transform().setRotation(solved->rotation);
    velocity = solved->velocity;
    return true;
}

GameObject* LaunchArc::throwAngled(GameObject& launcher, const Vec3& landing, float tanTheta,
                                   const eng::Prefab& prefab, std::string_view who) {
    if (!prefab) {
        Log::error(who, ": no ball template, launch skipped");
        return nullptr;
    }
    Vec3 velocity;
    if (!angledVelocity(launcher, landing, tanTheta, who, velocity)) return nullptr;
    return spawn(launcher, prefab, velocity, who);
}
