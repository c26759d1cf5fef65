// The game's own additions drawn in a real window under a private Xvfb, in the standard match
// played by the autoplay bot: a replay frame from the side camera, the statistics page, and the
// ball's spin mark and tinted trail. TT_RENDER_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Pixels.h"
#include "BotWindowSuite.h"
#include "assets/Image.h"
#include "assets/Models.h"
#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/PngWriter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/services/Settings.h"
#include "engine/services/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Names.h"
#include "game/extras/ExtrasNames.h"
#include "game/extras/InstantReplay.h"
#include "game/extras/PaddleHand.h"
#include "game/extras/MatchStatistics.h"
#include "game/extras/SpinMark.h"
#include "game/extras/StatsPage.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#include "scenes/AssetResources.h"
#include "scenes/pieces/HandPieces.h"

namespace {

using namespace eng;
using tt_test::pixel;
using tt_test::Rgb;

constexpr int kWidth = 960, kHeight = 540;

class ExtrasRender : public tt_test::BotWindowSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        XvfbSuite::SetUp();
        if (!displayReady()) return;
        openWindow("tt-extras-render", 7);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine_->loadSceneNow(scenes::kStandardMatch));
    }
    void frame() { desktop_.frameUnpaced(false); }
    static int points() {
        int n = 0;
        if (auto* go = GameObject::findWithTag(tags::kMyScoreText)) n += go->getComponent<Scoring>()->myscore;
        if (auto* go = GameObject::findWithTag(tags::kAIScoreText)) n += go->getComponent<ScoringAI>()->_AIscore;
        return n;
    }
};

TEST_F(ExtrasRender, AReplayFrameShowsTheStandInBallFromTheSideCameraWithItsLabel) {
    // Two points, then the player's serve: the match waits, the bot is off, the replay plays.
    for (int i = 0; i < 60 * 90 && points() < 2; ++i) frame();
    ASSERT_EQ(points(), 2);
    botOff();
    for (int i = 0; i < 60; ++i) frame();
    auto* replay = GameObject::findWithTag(extras::kInstantReplayTag)->getComponent<InstantReplay>();
    ASSERT_TRUE(replay->available());
    engine_->input().keyDown(Key::P);
    frame();
    engine_->input().keyUp(Key::P);
    ASSERT_TRUE(replay->playing());
    // A frame with the stand-in ball over the table.
    const Camera* side = replay->replayCamera->getComponent<Camera>();
    bool found = false;
    for (int i = 0; i < 60 * 12 && replay->playing() && !found; ++i) {
        frame();
        const GameObject* ball = replay->standInBall.get();
        found = ball->activeInHierarchy() && std::fabs(ball->transform().position().z) < 1.2f && ball->transform().position().y > 0.95f;
    }
    ASSERT_TRUE(found) << "the stand-in ball never crossed the table";
    const assets::Image img = picture("ReplayFrame.png");
    const Vec3 ballOnScreen = side->worldToScreenPoint(replay->standInBall->transform().position());
    ASSERT_GT(ballOnScreen.z, 0);
    // Near white somewhere on the ball's few pixels (the mark may cover its middle).
    float brightest = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) brightest = std::max(brightest, pixel(img, ballOnScreen.x + dx, ballOnScreen.y + dy).luma());
    EXPECT_GT(brightest, 0.6f) << "no ball where the side camera puts it";
    // The table is seen from the side: its top across the middle of the picture.
    const Vec3 tableMiddle = side->worldToScreenPoint({0, 0.88f, 0.6f});
    EXPECT_GT(tableMiddle.x, kWidth * 0.5f);
    EXPECT_LT(std::fabs(tableMiddle.y - kHeight * 0.5f), kHeight * 0.25f);
    // The label says it is a replay: red plate pixels in its rectangle.
    const Rect r = replay->replayLabel->getComponent<RectTransform>()->screenRect();
    const Rgb plate = pixel(img, r.x + 6, r.y + r.height * 0.5f);
    EXPECT_GT(plate.r, plate.g + 0.2f) << plate.r << ", " << plate.g << ", " << plate.b;

    // Later in the point: the opponent's stand-in plays with its arm, the hand on its paddle.
    const GameObject* forearm = replay->standInForearm.get();
    ASSERT_NE(forearm, nullptr);
    bool armInView = false;
    Vec3 armOnScreen;
    for (int i = 0; i < 60 * 12 && replay->playing() && !armInView; ++i) {
        frame();
        const Transform& t = forearm->transform();
        armOnScreen = side->worldToScreenPoint(t.position() + t.forward() * (0.5f * assets::kOpponentForearm));
        const Vec3 chest = side->worldToScreenPoint(replay->standInFigure->transform().position() + Vec3{0, 1.2f, 0});
        armInView = forearm->activeInHierarchy() && armOnScreen.z > 0 && armOnScreen.x > 20 && armOnScreen.x < kWidth - 20 &&
                    armOnScreen.y > 20 && armOnScreen.y < kHeight - 20 && chest.z > 0 && chest.x < kWidth - 60;
    }
    ASSERT_TRUE(armInView) << "the side camera never showed the opponent with its arm";
    const assets::Image withArm = picture("ReplayOpponentArm.png");
    EXPECT_TRUE(tt_test::skinNear(withArm, armOnScreen.x, armOnScreen.y, 3)) << "no forearm where the replay puts it";
}

TEST_F(ExtrasRender, TheStatsPageDrawsADotPerBounceInItsStrikersColourOverTheTableMap) {
    for (int i = 0; i < 60 * 90 && points() < 4; ++i) frame();
    ASSERT_GE(points(), 4);
    botOff();
    StatsPage* page = engine_->scene().findObjectOfType<StatsPage>(true);
    ASSERT_NE(page, nullptr);
    page->gameObject().setActive(true);
    frame();
    const assets::Image img = picture("StatsPage.png");
    const MatchStatistics* stats = page->statistics.get();
    ASSERT_GT(stats->bounceCount(), 4);
    int checked = 0;
    for (int i = 0; i < stats->bounceCount(); ++i) {
        const Image* dot = page->dots[static_cast<size_t>(i)].get();
        const Vec2 c = dot->rectTransform().screenRect().center();
        const Rgb got = pixel(img, c.x, c.y);
        // Later dots are drawn over earlier ones at the same spot; a spot on another's rim is not
        // checked.
        Color want = dot->color;
        bool rim = false;
        for (int j = i + 1; j < stats->bounceCount(); ++j) {
            const Image* over = page->dots[static_cast<size_t>(j)].get();
            const Rect o = over->rectTransform().screenRect();
            const float d = std::hypot(o.center().x - c.x, o.center().y - c.y), radius = o.width * 0.5f;
            if (d < 0.8f * radius) want = over->color;
            else if (d < 1.1f * radius) rim = true;
        }
        if (rim) continue;
        EXPECT_NEAR(got.r, want.r, 0.25f) << "dot " << i;
        EXPECT_NEAR(got.b, want.b, 0.25f) << "dot " << i;
        ++checked;
    }
    EXPECT_GT(checked, stats->bounceCount() / 2);
    // Between the dots, the map's blue table.
    const Rect map = page->dots[0]->gameObject().transform().parent()->gameObject().getComponent<RectTransform>()->screenRect();
    const Rgb corner = pixel(img, map.x + 4, map.y + 4);
    EXPECT_GT(corner.b, corner.r + 0.2f);
}

TEST_F(ExtrasRender, TheSpinTrailIsTintedByTheBallsSpin) {
    // A top-spinning rally ball whose nearest bead is over the table, well in view.
    GameObject* ball = nullptr;
    const SpinMark* spin = nullptr;
    for (int i = 0; i < 60 * 120 && !spin; ++i) {
        frame();
        ball = GameObject::findWithTag(tags::kPingPongBall);
        const SpinMark* s = ball ? ball->getComponent<SpinMark>() : nullptr;
        if (!s || !s->beads[0]->enabled()) continue;
        const auto* body = ball->getComponent<Rigidbody>();
        const Vec3 bead = s->beads[0]->transform().position();
        if (SpinMark::kindOf(body->velocity(), body->angularVelocity()) == SpinMark::Kind::TopSpin && std::fabs(bead.x) < 0.6f &&
            bead.z > -1.1f && bead.z < 1.1f && std::fabs(bead.z) > 0.2f)
            spin = s;
    }
    ASSERT_NE(spin, nullptr) << "no top-spinning ball over the table";
    const assets::Image img = picture("SpinTrail.png");
    const auto* body = ball->getComponent<Rigidbody>();
    EXPECT_EQ(ball->getComponent<TrailRenderer>()->colour(), SpinMark::tint(body->velocity(), body->angularVelocity(), Color::white()));
    // Over the blue-green table, the top-spin beads are the warm pixels.
    const Camera* cam = Camera::main();
    int warm = 0;
    for (int b = 0; b < 3; ++b) {
        const Vec3 s = cam->worldToScreenPoint(spin->beads[static_cast<size_t>(b)]->transform().position());
        float best = -1;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const Rgb c = pixel(img, s.x + dx, s.y + dy);
                best = std::max(best, c.r - c.b);
            }
        if (best > 0.25f) ++warm;
    }
    EXPECT_GE(warm, 2) << "the beads do not show the top-spin tint";
}

class LeftHandRender : public tt_test::BotWindowSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        XvfbSuite::SetUp();
        if (!displayReady()) return;
        Settings::setOverride(Settings::kLeftHanded, "on");
        openWindow("tt-left-hand-render", 3);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine_->loadSceneNow(scenes::kStandardMatch));
    }
    void TearDown() override {
        BotWindowSuite::TearDown();
        Settings::clearOverrides();
    }
    void frame() { desktop_.frameUnpaced(false); }
};

TEST_F(LeftHandRender, ThePaddleIsDrawnInTheLeftHandMidRally) {
    // Mid-rally: the ball on its way to the player, the paddle out to meet it, the fist and the
    // forearm behind it well inside the picture.
    const GameObject* forearm = GameObject::find(scenes::pieces::kPaddleForearmObject);
    ASSERT_NE(forearm, nullptr);
    const PaddleHand* hand = forearm->getComponent<PaddleHand>();
    const Camera* cam = Camera::main();
    auto inside = [](const Vec3& p) { return p.z > 0 && p.x > 20 && p.x < kWidth - 20 && p.y > 20 && p.y < kHeight - 20; };
    Vec3 fist, arm;
    bool ready = false;
    for (int i = 0; i < 60 * 90 && !ready; ++i) {
        frame();
        const GameObject* ball = GameObject::findWithTag(tags::kPingPongBall);
        const auto* body = ball ? ball->getComponent<Rigidbody>() : nullptr;
        const Transform& t = forearm->transform();
        fist = cam->worldToScreenPoint(hand->gripPosition());
        arm = cam->worldToScreenPoint(t.position() + t.forward() * (0.6f * hand->reach));
        ready = body && body->velocity().z < 0 && ball->transform().position().z < 0.5f && forearm->getComponent<MeshRenderer>()->enabled() &&
                inside(fist) && inside(arm);
    }
    ASSERT_TRUE(ready) << "no rally ball coming to a paddle held in view";
    const assets::Image img = picture("LeftHandedPaddle.png");
    EXPECT_TRUE(tt_test::skinNear(img, fist.x, fist.y, 3)) << "no fist on the paddle's grip";
    EXPECT_TRUE(tt_test::skinNear(img, arm.x, arm.y, 3)) << "no forearm behind the grip";
    // The left arm: it comes from the left of the body, so it is never drawn right of a grip
    // that is itself right of the body's left side.
    const Transform& view = cam->transform();
    const float gripFromBody = Vec3::dot(hand->gripPosition() - view.position(), view.right()) - hand->bodySide;
    if (gripFromBody > 0.05f) {
        EXPECT_LT(arm.x, fist.x);
    } else if (gripFromBody < -0.05f) {
        EXPECT_GT(arm.x, fist.x);
    }
}

}  // namespace
