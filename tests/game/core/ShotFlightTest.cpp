// A launched ball flown by the physics world crosses its aim. The world integrates in 0.02 s
// steps with the velocity updated first, which puts a ball ½·|g|·dt·T below the exact arc after
// T seconds (about 4 cm for a rally shot); the check allows for exactly that drift.
#include <gtest/gtest.h>

#include "ShotTestScene.h"
#include "game/core/PingPong_Behaviour_S1.h"
#include "game/core/PingPong_Behaviour_T.h"
#include "game/core/PingPong_Behaviour_TSM.h"

using eng::Vec3;

namespace {

class ShotFlight : public shots_test::ShotScene {
protected:
    /// Steps the world until the ball has covered the horizontal distance to `aim` and checks
    /// its height there (interpolated between the two steps around the crossing).
    void expectWorldFlightThrough(const Vec3& aim) {
        const Vec3 v = body->velocity();
        const Vec3 start = ball->transform().position();
        const float flightTime = std::hypot(aim.x - start.x, aim.z - start.z) / std::hypot(v.x, v.z);
        const float drift = 0.5f * gravityY() * eng::Time::kFixedStep * flightTime;
        const float y = heightWhenOver(start, aim);
        EXPECT_NEAR(y, aim.y + drift, 0.004f) << "exact arc " << aim.y << ", step drift " << drift;
    }

    float heightWhenOver(const Vec3& start, const Vec3& aim) {
        const float total = std::hypot(aim.x - start.x, aim.z - start.z);
        Vec3 prev = start;
        for (int frame = 0; frame < 600; ++frame) {
            engine->frame();
            const Vec3 now = ball->transform().position();
            const float covered = std::hypot(now.x - start.x, now.z - start.z);
            if (covered >= total) {
                const float before = std::hypot(prev.x - start.x, prev.z - start.z);
                const float f = (total - before) / (covered - before);
                return prev.y + (now.y - prev.y) * f;
            }
            prev = now;
        }
        ADD_FAILURE() << "the ball never reached the aim's distance";
        return 0;
    }
};

TEST_F(ShotFlight, OpponentReturnCrossesItsAim) {
    auto* t = ball->addComponent<PingPong_Behaviour_T>();
    ball->transform().setPosition({0.1f, 1.15f, 1.55f});
    t->AcquireTargetMS();
    t->LaunchToMS();
    expectWorldFlightThrough(targetMS->transform().position());
}

TEST_F(ShotFlight, PlayerReturnCrossesItsAim) {
    auto* tsm = ball->addComponent<PingPong_Behaviour_TSM>();
    ball->transform().setPosition({0.2f, 1.05f, -1.75f});
    input->swipeFast = true;
    input->swipeThirtyUpLeft = true;
    tsm->AcquireTargetAIS();
    tsm->LaunchToAIS();
    expectWorldFlightThrough(targetAIS->transform().position());
}

TEST_F(ShotFlight, OpponentServeCrossesItsAim) {
    auto* s1 = ball->addComponent<PingPong_Behaviour_S1>();
    ball->transform().setPosition({0.0f, 1.1f, 1.5f});
    s1->AcquireTargetMSB();
    s1->LaunchToMSB();
    expectWorldFlightThrough(serveMS->transform().position());
}

}  // namespace
