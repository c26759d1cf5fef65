// Spin: the legend sidespins put on at a bounce in their two scenes, and how far the template's
// spin constants bend a ball.
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/core/BriskoBallSpins.h"
#include "game/core/LustroBallSpins.h"
#include "game/core/Magnus.h"
#include "scenes/templates/BallTemplate.h"
#include "BallTestScene.h"

namespace {

using namespace ball_test;

class BallSpin : public BallScene {
protected:
    void loadScene(const char* sceneName) {
        SceneKind kind = kLegend;
        kind.sceneName = sceneName;
        load(kind);
        table = tagged(engine->scene(), "Table", tags::kTable);
    }
    /// A free ball (no collider, no gravity) carrying spin behaviour `T`.
    template <class T> T* spinningBall(const eng::Vec3& at) {
        ball = engine->scene().createGameObject("Ball");
        ball->setTag(tags::kPingPongBall);
        ball->transform().setPosition(at);
        ballBody = ball->addComponent<eng::Rigidbody>();
        ballBody->setUseGravity(false);
        return ball->addComponent<T>();
    }
    template <class T> void bounce(T* spin, const eng::Vec3& at) {
        ball->transform().setPosition(at);
        eng::Collision c;
        c.gameObject = table;
        spin->onCollisionEnter(c);
    }
    eng::GameObject* table = nullptr;
    eng::GameObject* ball = nullptr;
};

struct SpinCase {
    const char* label;
    const char* sceneName;
    int hits;
    float x, z;
    float spinZ;  ///< angular velocity z after the bounce (the ball starts at 1)
    bool spin;
};

TEST_F(BallSpin, LustroSpinsOnThePlayersHalfOfItsNormalScene) {
    const SpinCase cases[] = {
        {"backhand side", scenes::kLegendLustro, 1, -0.3f, -0.8f, 2.0f, true},
        {"forehand side", scenes::kLegendLustro, 4, 0.3f, -0.8f, -2.0f, true},
        {"centre line: flag only", scenes::kLegendLustro, 1, 0.0f, -0.8f, 1.0f, true},
        {"opponent's half stops it", scenes::kLegendLustro, 1, 0.3f, 0.8f, 0.0f, false},
        {"no hit yet in the rally", scenes::kLegendLustro, 0, 0.3f, -0.8f, 1.0f, false},
        {"easy scene", scenes::kLegendLustroEasy, 2, 0.3f, -0.8f, 1.0f, false},
        {"another legend", scenes::kLegendBrisko, 2, 0.3f, -0.8f, 1.0f, false},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.label);
        loadScene(c.sceneName);
        auto* spin = spinningBall<LustroBallSpins>({0, 1, 0});
        counter->HitCounts = c.hits;
        ballBody->setAngularVelocity({0, 0, 1});
        bounce(spin, {c.x, 0.9f, c.z});
        EXPECT_FLOAT_EQ(ballBody->angularVelocity().z, c.spinZ);
        EXPECT_EQ(spin->Spin, c.spin);
        EXPECT_EQ(spin->Lustro, std::string(c.sceneName) == scenes::kLegendLustro);
    }
}

TEST_F(BallSpin, BriskoPicksEitherBreakFairly) {
    loadScene(scenes::kLegendBrisko);
    auto* spin = spinningBall<BriskoBallSpins>({0, 1, 0});
    counter->HitCounts = 1;
    constexpr int kBounces = 2000;
    int towardsForehand = 0;
    for (int i = 0; i < kBounces; ++i) {
        bounce(spin, {0.3f, 0.9f, -0.8f});
        const float s = ballBody->angularVelocity().z;
        ASSERT_TRUE(s == 2.0f || s == -2.0f) << s;
        if (s > 0) ++towardsForehand;
        ASSERT_TRUE(spin->Spin);
    }
    EXPECT_NEAR(static_cast<double>(towardsForehand) / kBounces, 0.5, 0.04);
    bounce(spin, {0.3f, 0.9f, 0.8f});
    EXPECT_FALSE(spin->Spin);
    EXPECT_EQ(ballBody->angularVelocity(), eng::Vec3::zero());
}

/// Drift that the spin force adds to a flight under gravity from `start`, against the same
/// flight without it, after about `seconds`.
eng::Vec3 spinDrift(eng::Engine& engine, eng::Rigidbody* body, const eng::Vec3& start, const eng::Vec3& v,
                    const eng::Vec3& w, float seconds) {
    eng::Transform& t = body->transform();
    t.setPosition(start);
    t.setRotation(eng::Quat::identity());
    body->setUseGravity(true);
    body->setVelocity(v);
    body->setAngularVelocity(w);
    const float begin = eng::Time::fixedTime();
    while (eng::Time::fixedTime() - begin < seconds) engine.frame();
    const float flown = eng::Time::fixedTime() - begin;
    const eng::Vec3 free = start + v * flown + eng::Physics::gravity() * (0.5f * flown * flown);
    return t.position() - free;
}

class SpinBend : public BallSpin {
protected:
    /// A legend-spun 2.7 g ball just after its bounce on the player's half: rising at 2 m/s,
    /// coming at 4 m/s, 0.35 s to the paddle (its vertical speed, and so the push, turns over
    /// on the way).
    template <class T> eng::Vec3 legendDrift(const char* sceneName, float magnusConst) {
        loadScene(sceneName);
        counter->HitCounts = 1;
        const eng::Vec3 at{0.3f, 0.9f, -0.6f};
        auto* spin = spinningBall<T>(at);
        spin->MagnusConst = magnusConst;
        ballBody->setMass(scenes::kBallMass);
        bounce(spin, at);
        return spinDrift(*engine, ballBody, at, {0, 2, -4}, ballBody->angularVelocity(), 0.35f);
    }
};

TEST_F(SpinBend, TemplateConstantsBendVisiblyButPlausibly) {
    // A few centimetres to a few tens; Da Brisko's break is the stronger one.
    const eng::Vec3 brisko = legendDrift<BriskoBallSpins>(scenes::kLegendBrisko, scenes::kBriskoMagnusConst);
    EXPECT_GT(brisko.magnitude(), 0.08f);
    EXPECT_LT(brisko.magnitude(), 0.30f);
    const eng::Vec3 lustro = legendDrift<LustroBallSpins>(scenes::kLegendLustro, scenes::kLustroMagnusConst);
    EXPECT_GT(lustro.magnitude(), 0.03f);
    EXPECT_LT(lustro.magnitude(), brisko.magnitude());

    // The plain spin force on a ball carrying the bounce spin limit, over half a second.
    load(kCareer);
    eng::GameObject* b = engine->scene().createGameObject("Ball");
    ballBody = b->addComponent<eng::Rigidbody>();
    ballBody->setMass(scenes::kBallMass);
    b->addComponent<Magnus>()->MagnusConst = scenes::kBallMagnusConst;
    const eng::Vec3 plain = spinDrift(*engine, ballBody, {0, 1.0f, -1.3f}, {0, 1.5f, 5.0f}, {7, 0, 0}, 0.5f);
    EXPECT_GT(plain.magnitude(), 0.02f);
    EXPECT_LT(plain.magnitude(), 0.15f);
}

}  // namespace
