// The player's serve launchers and the arming and automatic serve behaviours: swipe serves
// with their landing points, flags and collision switches, the four serving cases of
// BallLaunchEmptyMeC, OnLaunchable, turnballlaunchOn (in the drill tests), Animcontrols and
// Animcontrols4StadiumLMe.
#include <string>

#include "LauncherTestScene.h"
#include "engine/ui/Text.h"
#include "game/practice/Animcontrols.h"
#include "game/practice/Animcontrols4StadiumLMe.h"
#include "game/practice/BallLaunchEmptyMeA.h"
#include "game/practice/BallLaunchEmptyMeB.h"
#include "game/practice/BallLaunchEmptyMeC.h"
#include "game/practice/LaunchArc.h"
#include "game/practice/OnLaunchable.h"
#include "game/rally/NetBand.h"

using eng::Vec3;
using launch_test::kPaddleHitLayer;
using launch_test::near;

namespace {

/// Stands in for the invisible-block manager: only its enabled switch is read.
class ManagerProbe : public eng::Behaviour {};

// Shared ground for the player's serve launchers: it builds a launcher of a given type, presets
// the serve flags, and checks the flags and the ball's flight after a serve. A launcher must be
// armed and must then see the right swipe; the tests below set these up separately to show that
// neither is enough alone.
class PlayerServe : public launch_test::LauncherScene {
protected:
    // L must have PingPongPrefab, BatMePos and LandingSpot. BatMePos starts at the launcher
    // itself, and LandingSpot starts at z -1, away from the spots MeA and MeB are expected to pick
    // (z -0.77), so a launcher that never moved it would fail.
    template <class L>
    L* addLauncher(const Vec3& at) {
        // The object carries the name from objects::kBallLaunchEmptyMe, and OnLaunchable gets no
        // pointer to the launcher from these tests. It has to reach it by itself, and logs when
        // there is none.
        eng::GameObject* go = engine->scene().createGameObject(objects::kBallLaunchEmptyMe);
        go->transform().setPosition(at);
        auto* l = go->addComponent<L>();
        l->PingPongPrefab = ballPrefab();
        l->BatMePos = point("BatMePos", at);
        l->LandingSpot = point("LandingSpot", {0, 0.9f, -1});
        return l;
    }
    // Sets all ten flags alike on both cubes. Starting from true shows which flags a serve clears;
    // starting from false shows which one it sets.
    void setAllServeFlags(bool v) {
        cubeAI->isAllowedToTrigger = cubeMe->isAllowedToTrigger = v;
        cubeAI->isAllowedToTriggerB = cubeMe->isAllowedToTriggerB = v;
        cubeAIServ->isAllowedToTriggerIServA = cubeMeServ->isAllowedToTriggerIServA = v;
        cubeAIServ->isAllowedToTriggerIServB = cubeMeServ->isAllowedToTriggerIServB = v;
        cubeAIServ->isAllowedToTriggerIServC = cubeMeServ->isAllowedToTriggerIServC = v;
    }
    /// The serve flags after a player's serve: opponent legs off, the placements as given, the
    /// same on both cube objects.
    void expectFlags(bool a, bool b, bool c) {
        // Each EXPECT_FALSE joins both cubes with ||, so a flag left on at either one fails it.
        EXPECT_FALSE(cubeAI->isAllowedToTrigger || cubeMe->isAllowedToTrigger);
        EXPECT_FALSE(cubeAI->isAllowedToTriggerB || cubeMe->isAllowedToTriggerB);
        EXPECT_EQ(cubeAIServ->isAllowedToTriggerIServA, a);
        EXPECT_EQ(cubeMeServ->isAllowedToTriggerIServA, a);
        EXPECT_EQ(cubeAIServ->isAllowedToTriggerIServB, b);
        EXPECT_EQ(cubeMeServ->isAllowedToTriggerIServB, b);
        EXPECT_EQ(cubeAIServ->isAllowedToTriggerIServC, c);
        EXPECT_EQ(cubeMeServ->isAllowedToTriggerIServC, c);
    }
    /// The new ball flies flat from `from` and drops onto `landing` (the reference stands at
    /// `from` too).
    void expectFlatServeOnto(const Vec3& from, const Vec3& landing) {
        // A failed ASSERT leaves this helper only; the calling test goes on after it.
        eng::GameObject* ball = newestBall();
        ASSERT_NE(ball, nullptr);
        // The velocity is read before fly() moves the ball on, because the flight time below is
        // worked out from it.
        const Vec3 v = LaunchArc::bodyOf(*ball)->velocity();
        // Flight time is ground distance over ground speed; height plays no part. From (0, -1.75)
        // to (-0.09, -0.77) the distance is about 0.984, so a ball at 2 units per second would
        // take about 0.49 s.
        const float t = std::hypot(landing.x - from.x, landing.z - from.z) / std::hypot(v.x, v.z);
        // The ball's height above the landing point must equal the spot's own height plus the
        // drift that stepDrift gives for this flight time, within 0.006.
        EXPECT_NEAR(heightWhenOver(fly(*ball, 40), from, landing), landing.y + stepDrift(t), 0.006f)
            << "from " << from.x << " to " << landing.x << ", " << landing.z;
        EXPECT_LT(landing.z, 0.0f) << "the player's own half";
    }
};

// MeA answers only the right swipe and MeB only the left one. The opposite swipe must neither
// serve nor use up the arming.
TEST_F(PlayerServe, SwipeServesOnceArmedOntoItsSpot) {
    // Both the launcher and BatMePos stand here, and the flight check measures from the same
    // point.
    const Vec3 k{0.0f, 1.2f, -1.75f};
    struct Case {
        bool launcherB;
        // Right is played with the thirty-degree flag and left with the forty-five-degree one; the
        // table in the PlayerServeC test uses the other two.
        bool swipeRight;  // else left
        bool serves;
    } cases[] = {{false, true, true}, {false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.launcherB ? "MeB" : "MeA") << (c.swipeRight ? " right" : " left"));
        // Every case needs a scene of its own, since the counts expected below, one ball and one
        // switch-on, are per serve.
        buildScene();
        setAllServeFlags(true);
        // The casts give both branches one pointer type: pointers to two sibling classes do not
        // convert to each other, so the conditional would not compile without them.
        PlayerServeLauncher* l = c.launcherB ? static_cast<PlayerServeLauncher*>(addLauncher<BallLaunchEmptyMeB>(k))
                                             : static_cast<PlayerServeLauncher*>(addLauncher<BallLaunchEmptyMeA>(k));
        auto* arming = engine->scene().createGameObject("Arming")->addComponent<OnLaunchable>();
        engine->frame();
        engine->frame();
        EXPECT_EQ(ballCount(), 0) << "no serve before arming";
        if (c.launcherB) arming->onLaunchable_B();
        else arming->onLaunchable();
        EXPECT_TRUE(l->launchable);
        (c.swipeRight ? controls->swipeThirtyUpRight : controls->swipeFortyFiveUpLeft) = true;
        engine->frame();
        EXPECT_EQ(ballCount(), c.serves ? 1 : 0);
        if (!c.serves) {
            // A refused swipe leaves the launcher armed and the bat's box on, so the right swipe
            // could still serve.
            EXPECT_TRUE(l->launchable);
            EXPECT_TRUE(batBox->enabled());
            continue;
        }
        EXPECT_FALSE(l->launchable);
        EXPECT_FALSE(batBox->enabled());
        EXPECT_EQ(planeProbe->onCount, 1);
        const Vec3 landing = c.launcherB ? Vec3{-0.47f, 0.89f, -0.77f} : Vec3{-0.09f, 0.89f, -0.77f};
        EXPECT_TRUE(near(l->LandingSpot->transform().position(), landing));
        // All flags started set: only the serve's own placement survives the clean start.
        if (c.launcherB) expectFlags(false, true, false);
        else expectFlags(true, false, false);
        // The test does not lower the swipe itself or arm again, so a second ball here would mean
        // that the serve had not used up its arming.
        engine->frame();
        EXPECT_EQ(ballCount(), 1) << "one serve per arming";
        expectFlatServeOnto(k, landing);
    }
}

// No launcher is added here, so the arming call has nothing to arm and must come back with a log
// entry instead.
TEST_F(PlayerServe, OnLaunchableWithoutTheLauncherObjectLogs) {
    auto* arming = engine->scene().createGameObject("Arming")->addComponent<OnLaunchable>();
    arming->onLaunchable();
    EXPECT_TRUE(eng::Log::contains("no serve launcher"));
}

// Extends the serve fixture with what BallLaunchEmptyMeC switches off on a serve: the three
// collision checkers, the invisible-block manager, the paddle layer pairs and the service text.
class PlayerServeC : public PlayerServe {
protected:
    BallLaunchEmptyMeC* addC() {
        auto* l = addLauncher<BallLaunchEmptyMeC>({0, 1.232f, -1.603f});
        eng::GameObject* checkers = tagged("Checkers", tags::kThirdCollisionChecker, {});
        checker = checkers->addComponent<Thrid_Collision_Checker>();
        checkerP = checkers->addComponent<Thrid_Collision_Checker_P>();
        checkerWL = checkers->addComponent<Thrid_Collision_Checker_WL>();
        manager = engine->scene().createGameObject("Manager")->addComponent<ManagerProbe>();
        l->_BatInvisibleManagerScript = manager;
        talk = tagged("ServiceTalk", tags::kServiceTalk, {})->addComponent<eng::Text>();
        // Starts with real words, so the single space expected after a serve proves that the
        // launcher replaced them.
        talk->setText("Your Serve");
        // The pairs are made to collide first; otherwise an ignored pair after the serve could be
        // left over from before it.
        for (int layer : netband::kHitLayers) eng::Physics::ignoreLayerCollision(layers::kBall, layer, false);
        engine->frame();
        return l;
    }
    Thrid_Collision_Checker* checker = nullptr;
    Thrid_Collision_Checker_P* checkerP = nullptr;
    Thrid_Collision_Checker_WL* checkerWL = nullptr;
    ManagerProbe* manager = nullptr;
    eng::Text* talk = nullptr;
};

// The holder's x picks the side and the swipe picks the spot. x 0 counts as the right side. The
// flag does not follow from the spot alone: the middle spot comes with A when served from the left
// side and with B from the right side.
TEST_F(PlayerServeC, ServesFromThePaddlesSideOntoTheCasesSpot) {
    struct Case {
        float holderX;
        bool swipeRight;
        Vec3 side, landing;
        bool a, b, c;  // placements after (all start cleared, so the one switched on shows)
    } cases[] = {
        {-0.3f, false, BallLaunchEmptyMeC::kLeftSide, BallLaunchEmptyMeC::kLandingBackhand, false, true, false},
        {-0.3f, true, BallLaunchEmptyMeC::kLeftSide, BallLaunchEmptyMeC::kLandingMiddle, true, false, false},
        {0.3f, false, BallLaunchEmptyMeC::kRightSide, BallLaunchEmptyMeC::kLandingMiddle, false, true, false},
        {0.3f, true, BallLaunchEmptyMeC::kRightSide, BallLaunchEmptyMeC::kLandingForehand, false, false, true},
        {0.0f, true, BallLaunchEmptyMeC::kRightSide, BallLaunchEmptyMeC::kLandingForehand, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.holderX << (c.swipeRight ? " right" : " left"));
        buildScene();
        setAllServeFlags(false);
        // One flag of each opponent pair is raised, each on a different cube, so expectFlags also
        // proves that the serve clears them on both.
        cubeAI->isAllowedToTrigger = cubeMe->isAllowedToTriggerB = true;
        BallLaunchEmptyMeC* l = addC();
        // addLauncher left BatMePos at the launcher's starting point. It is moved because the
        // flight check at the end measures from c.side.
        l->BatMePos->transform().setPosition(c.side);
        holder->transform().setPosition({c.holderX, 1.156f, -2.0f});
        (c.swipeRight ? controls->swipeFortyFiveUpRight : controls->swipeThirtyUpLeft) = true;
        engine->frame();
        EXPECT_EQ(ballCount(), 0) << "not armed";
        // No new swipe is raised here, so the two switches are the only change between the frame
        // without a ball and the frame with one.
        l->detect = l->launchable = true;
        engine->frame();
        ASSERT_EQ(ballCount(), 1);
        EXPECT_FALSE(l->detect);
        EXPECT_FALSE(l->launchable);
        // The launcher's own record of the swipe is used up too, not just its arming.
        EXPECT_FALSE(c.swipeRight ? l->swipeRight : l->swipeLeft);
        EXPECT_TRUE(near(l->transform().position(), c.side));
        EXPECT_TRUE(near(l->LandingSpot->transform().position(), c.landing));
        expectFlags(c.a, c.b, c.c);
        EXPECT_EQ(planeProbe->onCount, 1);
        EXPECT_EQ(talk->getText(), " ");
        // Collisions off: the paddle layer pairs, the checkers and the invisible-block manager.
        for (int layer : netband::kHitLayers)
            EXPECT_TRUE(eng::Physics::getIgnoreLayerCollision(layers::kBall, layer)) << layer;
        EXPECT_FALSE(checker->enabled() || checkerP->enabled() || checkerWL->enabled());
        EXPECT_FALSE(manager->enabled());
        // Comes last because it lets the ball fly on, and the manager checked just above is due
        // back 0.7 seconds after a serve.
        expectFlatServeOnto(c.side, c.landing);
    }
}

// First shows that launchable without detect ignores a swipe, then times the manager's return
// after a real serve.
TEST_F(PlayerServeC, InvisibleBlockManagerComesBackAfterPointSevenSecondsAndSwipesNeedDetect) {
    BallLaunchEmptyMeC* l = addC();
    l->launchable = true;  // armed but not detecting: swipes are not read
    controls->swipeThirtyUpRight = true;
    engine->runFrames(3);
    EXPECT_EQ(ballCount(), 0);
    EXPECT_FALSE(l->swipeRight);
    l->detect = true;
    engine->frame();
    ASSERT_EQ(ballCount(), 1);
    // Taken after the serving frame. The loops below stop on either side of 0.7 s instead of at
    // it, because time moves in whole frames: with frames of a sixtieth of a second the first loop
    // ends by about 0.697.
    const float servedAt = eng::Time::time();
    while (eng::Time::time() < servedAt + 0.68f) engine->frame();
    EXPECT_FALSE(manager->enabled());
    while (eng::Time::time() < servedAt + 0.74f) engine->frame();
    EXPECT_TRUE(manager->enabled());
    EXPECT_TRUE(eng::Physics::getIgnoreLayerCollision(layers::kBall, kPaddleHitLayer))
        << "the launcher does not restore the pairs";
    // Unlike the manager, the checker is still off at this point.
    EXPECT_FALSE(checker->enabled());
}

// Ground for the launchers that serve from BatAIpos without being armed. Both work in two steps
// told apart by _targetReady: the first moves LandingSpot and sets it, the second throws and
// clears it. Animcontrols steps by frames, Animcontrols4StadiumLMe by double taps.
class AutoServe : public launch_test::LauncherScene {
protected:
    template <class L>
    L* add(const Vec3& at) {
        eng::GameObject* go = engine->scene().createGameObject("AutoServe");
        go->transform().setPosition(at);
        auto* l = go->addComponent<L>();
        l->PingPongPrefab = ballPrefab();
        l->BatAIpos = point("BatAIpos", at);
        l->LandingSpot = point("LandingSpot", {0, 0.9f, 0});
        return l;
    }
    // The short idle keeps the two taps apart while still letting them count as one double tap;
    // the last idle gives the launcher time to react before the test looks.
    void doubleTap() {
        tap(screenCentre());
        idle(4);
        tap(screenCentre());
        idle(2);
    }
};

// Follows the whole cycle: aim, throw, wait while the ball lives, then aim and throw again once it
// is gone.
TEST_F(AutoServe, AnimcontrolsAimsOnTheFirstFrameWithoutABallAndThrowsOnTheNext) {
    const Vec3 k{-0.2f, 1.15f, 1.6f};
    auto* l = add<Animcontrols>(k);
    engine->frame();
    EXPECT_TRUE(l->_targetReady);
    EXPECT_TRUE(near(l->LandingSpot->transform().position(), Animcontrols::kLanding));
    EXPECT_EQ(ballCount(), 0);
    engine->frame();
    EXPECT_FALSE(l->_targetReady);
    ASSERT_EQ(ballCount(), 1);
    engine->runFrames(3);
    EXPECT_EQ(ballCount(), 1) << "waits while the ball is live";
    // While a ball is live the launcher does not even aim; otherwise the next throw would come one
    // frame too early.
    EXPECT_FALSE(l->_targetReady);
    eng::GameObject* ball = newestBall();
    engine->scene().destroy(ball);
    engine->runFrames(2);  // deleted at the end of the first, aimed in the second
    EXPECT_EQ(ballCount(), 0);
    EXPECT_TRUE(l->_targetReady);
    engine->frame();
    EXPECT_EQ(ballCount(), 1) << "the next ball after the next aim";
}

TEST_F(AutoServe, AnimcontrolsThrowLandsOnItsSpot) {
    const Vec3 k{-0.2f, 1.15f, 1.6f};
    add<Animcontrols>(k);
    // The first frame only aims; the ball appears in the second.
    engine->frame();
    engine->frame();
    eng::GameObject* ball = newestBall();
    ASSERT_NE(ball, nullptr);
    const Vec3 landing = Animcontrols::kLanding;
    const Vec3 v = LaunchArc::bodyOf(*ball)->velocity();
    // The same ground distance over ground speed as in expectFlatServeOnto, measured here from the
    // launcher's position k.
    const float t = std::hypot(landing.x - k.x, landing.z - k.z) / std::hypot(v.x, v.z);
    EXPECT_NEAR(heightWhenOver(fly(*ball, 40), k, landing), landing.y + stepDrift(t), 0.006f);
}

// The first double tap aims and switches the plane off once, the second throws. A third, with the
// ball still live, must change neither the ball count nor the aim.
TEST_F(AutoServe, LobPracticeServeTakesTwoDoubleTaps) {
    const Vec3 k{0.0f, 1.3f, 1.5f};
    auto* l = add<Animcontrols4StadiumLMe>(k);
    doubleTap();
    EXPECT_TRUE(l->_targetReady);
    EXPECT_TRUE(near(l->LandingSpot->transform().position(), Animcontrols4StadiumLMe::kLanding));
    EXPECT_EQ(planeProbe->offCount, 1);
    EXPECT_EQ(ballCount(), 0);
    doubleTap();
    EXPECT_FALSE(l->_targetReady);
    EXPECT_EQ(ballCount(), 1);
    doubleTap();
    EXPECT_EQ(ballCount(), 1) << "refused while the ball is live";
    EXPECT_FALSE(l->_targetReady);
}

}  // namespace
