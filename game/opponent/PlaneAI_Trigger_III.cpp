/*
 * Turns a hit by the live ball into a return. returnBall draws the placement flags from the ball's
 * position, aimPlan lists the aims those flags ask for, and runAim applies them in turn before the
 * ball is stopped and launched. The legend flags copied in awake decide which draws and aims take
 * part.
 */
#include "game/opponent/PlaneAI_Trigger_III.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/PingPong_Behaviour_T.h"
#include "game/opponent/LegendFlags.h"
#include "game/opponent/PlaneReturn.h"

namespace {
// Oken only takes the forehand line against balls that arrive left of this x; Lustro only
// right of the mirrored one.
constexpr float kOkenForehandBelowX = 0.3f;
constexpr float kLustroForehandBelowX = -0.3f;
}  // namespace

void PlaneAI_Trigger_III::awake() {
    LegendFlags::ofActiveScene(true).copyTo(*this);
}

void PlaneAI_Trigger_III::onCollisionEnter(const eng::Collision& c) {
    if (!isAllowedTrigger || !plane_return::isLiveBall(c)) return;
    returnBall(*c.gameObject);
}

void PlaneAI_Trigger_III::drawPlacement(float bx) {
    using eng::Random;
    if (Oken) FH = Random::range(0, 2) == 1 && bx < kOkenForehandBelowX;
    if (Grolt) BH = Random::range(0, 2) == 1;
    // Only a 0 clears both flags. For Vorn alone, a 2 and then a 1 on the next return leave FH and
    // BH both true, so aimPlan lists forehand, then backhand.
    if (Vorn) {
        const int d = Random::range(0, 3);
        if (d == 2) FH = true;
        else if (d == 1) BH = true;
        else FH = BH = false;
    }
    if (Lustro) FH = Random::range(0, 3) == 1 && bx < kLustroForehandBelowX;
    if (Brisko) BH = Random::range(0, 4) == 1;
}

PlaneAI_Trigger_III::AimPlan PlaneAI_Trigger_III::aimPlan() const {
    AimPlan plan;
    // No bounds check is made here. The fullest plan, with all five legend flags, FH and BH set,
    // is six aims: two from Vorn and one from each other legend.
    auto add = [&plan](Aim a) { plan.aims[static_cast<size_t>(plan.count++)] = a; };
    if (!Oken && !Grolt && !Vorn && !Lustro) add(Aim::Default);
    if (Oken) add(FH ? Aim::Forehand : Aim::Default);
    if (Grolt) add(BH ? Aim::Backhand : Aim::Default);
    if (Vorn) {
        if (FH) add(Aim::Forehand);
        if (BH) add(Aim::Backhand);
        if (!FH && !BH) add(Aim::Default);
    }
    if (Lustro) add(FH ? Aim::Forehand : Aim::Default);
    // Brisko is not part of the Default test above, so alone it gives Default first, then Backhand
    // or Varies.
    if (Brisko) add(BH ? Aim::Backhand : Aim::Varies);
    return plan;
}

void PlaneAI_Trigger_III::runAim(PingPong_Behaviour_T& family, Aim aim) {
    switch (aim) {
        case Aim::Default: family.AcquireTargetMS(); break;
        case Aim::Forehand: family.AcquireTargetMS_FH(); break;
        case Aim::Backhand: family.AcquireTargetMS_BH(); break;
        case Aim::Varies: family.AcquireTargetMS_Varies(); break;
    }
}

void PlaneAI_Trigger_III::returnBall(eng::GameObject& ball) {
    const eng::Vec3 b = ball.transform().position();
    // A ball at y = 0.8 counts as mid-height, one at 1.1 as neither.
    if (b.y < kLowBelowY) incomingBallLow = true;
    if (b.y >= kLowBelowY && b.y < kMidBelowY) incomingBallMidheight = true;
    plane_return::playOpponentHitSound();
    drawPlacement(b.x);
    auto* family = ball.getComponent<PingPong_Behaviour_T>();
    if (!family) {
        eng::Log::error("PlaneAI_Trigger_III: the ball has no PingPong_Behaviour_T, ball let through");
    } else {
        const AimPlan plan = aimPlan();
        for (int i = 0; i < plan.count; ++i) runAim(*family, plan.aims[static_cast<size_t>(i)]);
        // The stop must come before the launch, or it would zero the speed the launch gives.
        plane_return::stopBall(ball);
        family->LaunchToMS();
    }
    incomingBallLow = false;
    incomingBallMidheight = false;
}
