#include "game/opponent/OpponentFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Names.h"

namespace {

using eng::Quat;
using eng::Vec3;

/// Where the paddle goes in a stroke, relative to where the follower holds it: back before the
/// contact, through and up after it.
struct Stroke {
    Vec3 back, through;
    Vec3 face;    // forehand-face normal at rest
    Vec3 handle;  // from the blade towards the hand
    Vec3 elbow;   // which way the elbow bends
    float twistBack, twistThrough;  // torso yaw, degrees
};
// The figure faces -z with its right side at -x: a forehand is played on the -x side and
// swings across towards +x, a backhand the other way round, the hand always on the body's side.
constexpr Stroke kForehand{{-0.16f, -0.08f, 0.16f}, {0.30f, 0.20f, -0.24f}, {0, 0.25f, -1}, {0.55f, -0.8f, 0.15f},
                           {-0.6f, -1, 0.25f}, 20.0f, -35.0f};
constexpr Stroke kBackhand{{0.14f, -0.05f, 0.12f}, {-0.28f, 0.16f, -0.22f}, {0, 0.25f, 1}, {-0.55f, -0.8f, 0.15f},
                           {-0.4f, -1, -0.2f}, -20.0f, 30.0f};

/// Body offset from the paddle along the baseline for each side, m.
constexpr float kForehandStance = 0.38f, kBackhandStance = -0.02f;
/// The ball's approach (z) over which the backswing builds up.
constexpr float kBackswingFromZ = 0.8f, kBackswingToZ = 2.1f;

float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

void place(eng::GameObject* go, const Vec3& at, const Quat& rotation) {
    if (!go) return;
    go->transform().setPosition(at);
    go->transform().setRotation(rotation);
}

}  // namespace

OpponentFigure::OpponentFigure() { TT_OP(OpponentFigure, batAI_Sound); }

void OpponentFigure::start() {
    if (body) bodyX_ = body->transform().position().x;
}

void OpponentFigure::batAI_Sound() {
    swing_ = 0.0f;
    forehand_ = transform().position().x < forehandBelowX;
}

void OpponentFigure::lateUpdate() {
    const float dt = eng::Time::deltaTime();
    const Vec3 paddle = transform().position();
    if (swing_ >= 0) {
        swing_ += dt;
        if (swing_ >= swingSeconds) swing_ = -1.0f;
    }
    if (swing_ < 0) forehand_ = paddle.x < forehandBelowX;
    placeBlade(paddle);
    placeBody(paddle, dt);
    placeArm();
}

void OpponentFigure::placeBlade(const Vec3& paddle) {
    const Stroke& s = forehand_ ? kForehand : kBackhand;
    // Before the contact: a backswing as the ball comes; after it: through, then back to ready.
    float back = 0.0f, through = 0.0f;
    if (swing_ >= 0) {
        const float t = swing_ / swingSeconds;
        through = t < 0.4f ? easeOut(t / 0.4f) : 1.0f - eng::mathf::smoothStep(0.0f, 1.0f, (t - 0.4f) / 0.6f);
    } else if (eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall)) {
        const auto* flight = ball->getComponent<eng::Rigidbody>();
        const float z = ball->transform().position().z;
        if (flight && flight->velocity().z > 0)
            back = eng::mathf::smoothStep(0.0f, 1.0f, (z - kBackswingFromZ) / (kBackswingToZ - kBackswingFromZ));
    }
    const float twist = s.twistBack * back + s.twistThrough * through;
    const Quat turn = Quat::angleAxis(twist, Vec3::up());
    const Vec3 at = paddle + s.back * back + s.through * through;
    const Quat rest = Quat::lookRotation(s.face.normalized(), (s.handle * -1.0f).normalized());
    const Quat pose = turn * rest;
    place(blade.get(), at, pose);
    gripAt_ = at + pose * grip;
    if (body) body->transform().setRotation(Quat::angleAxis(twist * 0.5f, Vec3::up()));
}

eng::Vec3 OpponentFigure::shoulderAt(const Vec3& bodyPosition) const {
    return bodyPosition + (body ? body->transform().rotation() : Quat::identity()) * (shoulder * build);
}

void OpponentFigure::placeBody(const Vec3& paddle, float dt) {
    if (!body) return;
    const float target = paddle.x + (forehand_ ? kForehandStance : kBackhandStance) * build;
    const float before = bodyX_;
    bodyX_ = std::clamp(eng::mathf::moveTowards(bodyX_, target, shuffleSpeed * dt), -maxBodyX, maxBodyX);
    travelled_ += std::fabs(bodyX_ - before);
    // Small side steps: the body dips a little with each one.
    Vec3 at{bodyX_, -0.025f * std::fabs(std::sin(travelled_ * 9.0f)), baselineZ};
    // The hand must reach the grip: where the arm cannot, the body follows (along the baseline,
    // a step in towards the table, a crouch for low balls).
    const float reach = (upperArmLength + forearmLength) * build * 0.98f;
    const Vec3 toGrip = gripAt_ - shoulderAt(at);
    const float excess = toGrip.magnitude() - reach;
    if (excess > 0) {
        at = at + toGrip.normalized() * excess;
        at.x = std::clamp(at.x, -maxBodyX, maxBodyX);
        at.y = std::clamp(at.y, -maxCrouch, 0.0f);
        at.z = std::clamp(at.z, baselineZ - maxStepIn, baselineZ);
        bodyX_ = at.x;
    }
    body->transform().setPosition(at);
}

void OpponentFigure::placeArm() {
    if (!body) return;
    const Stroke& st = forehand_ ? kForehand : kBackhand;
    const Vec3 s = shoulderAt(body->transform().position());
    const float a = upperArmLength * build, f = forearmLength * build;
    const Vec3 toGrip = gripAt_ - s;
    const Vec3 dir = toGrip.normalized();
    const float d = std::clamp(toGrip.magnitude(), std::fabs(a - f) + 1e-3f, a + f - 1e-4f);
    // Two bones in the plane of the reach and the elbow's bend.
    const Vec3 pole = st.elbow.normalized();
    const Vec3 bend = (pole - dir * Vec3::dot(pole, dir)).normalized();
    const float cosA = std::clamp((a * a + d * d - f * f) / (2.0f * a * d), -1.0f, 1.0f);
    const float sinA = std::sqrt(1.0f - cosA * cosA);
    const Vec3 elbow = s + dir * (a * cosA) + bend * (a * sinA);
    const Vec3 wrist = s + dir * d;
    hand_ = elbow + (wrist - elbow).normalized() * f;
    place(upperArm.get(), s, Quat::lookRotation(elbow - s, bend * -1.0f));
    place(forearm.get(), elbow, Quat::lookRotation(wrist - elbow, bend * -1.0f));
}
