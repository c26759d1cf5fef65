/*
 * Checks that a trail effect keeps its last good settings and that a trail renderer records the
 * path of its object, drops points by age and empties when disabled. Points are added and aged as
 * frames run, so the object is moved before each frame.
 */
#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/services/TrailEffect.h"
#include "engine/services/TrailRenderer.h"

using namespace eng;

namespace {
class Trails : public ServicesTest {};
}

TEST_F(Trails, EffectKeepsItsSwitchAndLookAndRejectsBadValues) {
    GameObject* ball = createGameObject("Ball");
    auto* fx = ball->addComponent<TrailEffect>();
    fx->setEnabled(false);
    EXPECT_FALSE(fx->isActiveAndEnabled());
    fx->setEnabled(true);
    EXPECT_TRUE(fx->isActiveAndEnabled());
    fx->setColour({1, 0.5f, 0, 1});
    fx->setWidth(0.1f);
    fx->setTime(0.5f);
    fx->setWidth(-1.0f);
    // NaN is false in every ordered comparison, so a plain test for negative values would let it
    // through.
    fx->setTime(NAN);
    EXPECT_FLOAT_EQ(fx->colour().g, 0.5f);
    EXPECT_FLOAT_EQ(fx->width(), 0.1f);
    EXPECT_FLOAT_EQ(fx->time(), 0.5f);
}

TEST_F(Trails, PlainTrailFollowsTheObjectAndForgetsOldPoints) {
    GameObject* ball = createGameObject("Ball");
    auto* trail = ball->addComponent<TrailRenderer>();
    trail->setTime(0.1f);
    for (int i = 0; i < 30; ++i) {
        ball->transform().setPosition({0, 1, static_cast<float>(i)});
        engine->frame();
    }
    // 0.1 s at 60 frames a second: about six points, the newest where the ball is.
    ASSERT_GE(trail->points().size(), 5u);
    EXPECT_LE(trail->points().size(), 8u);
    EXPECT_FLOAT_EQ(trail->points().back().position.z, 29.0f);
    for (int i = 0; i < 30; ++i) engine->frame();  // standing still
    // The old points have aged out, and frames without movement leave one point, not one per
    // frame.
    EXPECT_EQ(trail->points().size(), 1u);
    trail->setEnabled(false);
    // Disabling clears the points at once, before another frame runs.
    EXPECT_TRUE(trail->points().empty());
    engine->frame();
    EXPECT_TRUE(trail->points().empty());
}
