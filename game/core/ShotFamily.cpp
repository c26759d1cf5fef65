/*
 * Gives the shot families their shared steps: finding a tagged object, moving an aim point,
 * drawing a random target and launching the ball. Both launch forms fetch the body, solve from the
 * current positions, and change gravity, rotation and velocity only once a solution exists. A
 * false result therefore means the ball was left as it was.
 */
#include "game/core/ShotFamily.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/core/CourtFrame.h"
#include "game/core/ShotSolver.h"
#include "game/core/VecText.h"

using eng::GameObject;
using eng::Log;
using eng::Vec3;

GameObject* ShotFamily::findTagged(const char* tag, std::string_view op) const {
    GameObject* go = GameObject::findWithTag(tag);
    if (!go) Log::error(op, ": no object tagged \"", tag, "\" in the scene");
    return go;
}

void ShotFamily::placeAim(GameObject* aim, const Vec3& point) {
    if (aim) aim->transform().setPosition(point);
}

Vec3 ShotFamily::pickOne(std::span<const Vec3> points) {
    // The upper bound is excluded, so three points give index 0, 1 or 2. The span must not be
    // empty, as there would be no element to return.
    return points[static_cast<size_t>(eng::Random::range(0, static_cast<int>(points.size())))];
}

float ShotFamily::drawBetween(float a, float b) { return eng::Random::range(a, b); }

eng::Rigidbody* ShotFamily::ballBody(std::string_view op) const {
    auto* rb = getComponent<eng::Rigidbody>();
    if (!rb) Log::error(op, ": the ball has no rigid body, launch skipped");
    return rb;
}

void ShotFamily::enableGravity(eng::Rigidbody& own) const {
    eng::Rigidbody* prefab = PingPongPrefab.get();
    (prefab ? *prefab : own).setUseGravity(true);
}

namespace {
/// How a shot without a solution is logged. A ball that has already dropped below the table top
/// cannot be played back over the net; the hit assists and the last-chance return still ask
/// for it in ordinary play, so that is a note, not a warning of a set-up fault.
auto noLaunch(const Vec3& from) {
    // The height test runs once, when the logger is made, and its result is captured by value, so
    // the logger keeps no reference to the position.
    return [below = from.y < court::kTableTopY](const auto&... parts) {
        if (below) Log::info(parts...);
        else Log::warning(parts...);
    };
}
}  // namespace

bool ShotFamily::launchAngled(GameObject* aim, float tanTheta, std::string_view op) {
    eng::Rigidbody* rb = ballBody(op);
    // ballBody has already logged a missing body; a null aim returns without a log line here.
    if (!rb || !aim) return false;
    const Vec3 from = transform().position();
    const Vec3 to = aim->transform().position();
    // Gravity is read at each launch, so a changed physics gravity changes the arc; the flat form
    // uses a fixed constant instead.
    auto launch = ShotSolver::angled(from, to, eng::Physics::gravity().y, tanTheta);
    if (!launch) {
        noLaunch(from)(op, ": ", kNoLaunchLog, " (ball ", VecText{from}, ", aim ", VecText{to}, ", tan ", tanTheta, ')');
        return false;
    }
    enableGravity(*rb);
    transform().setRotation(launch->rotation);
    rb->setVelocity(launch->velocity);
    return true;
}

bool ShotFamily::launchAngledDegrees(GameObject* aim, float degrees, std::string_view op) {
    return launchAngled(aim, ShotSolver::tanOfDegrees(degrees), op);
}

bool ShotFamily::launchFlat(GameObject* aim, std::string_view op) {
    eng::Rigidbody* rb = ballBody(op);
    if (!rb || !aim) return false;
    const Vec3 from = transform().position();
    const Vec3 to = aim->transform().position();
    // The current rotation is handed over for an aim straight below the ball, where the positions
    // give no direction to face.
    auto launch = ShotSolver::flat(from, to, transform().rotation());
    if (!launch) {
        noLaunch(from)(op, ": ", kNoLaunchLog, " (ball ", VecText{from}, ", aim ", VecText{to}, ", flat)");
        return false;
    }
    enableGravity(*rb);
    transform().setRotation(launch->rotation);
    rb->setVelocity(launch->velocity);
    return true;
}
