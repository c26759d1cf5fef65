// The real standard match scene in a real window under a private Xvfb, played by the autoplay
// bot through the touch input until a rally is under way: the table (both halves), the ball,
// the player's paddle and the two score texts must show where the camera and the layout say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "Pixels.h"
#include "BotWindowSuite.h"
#include "assets/Image.h"
#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "scenes/AssetResources.h"

namespace {

using namespace eng;

// The game's own aspect, so the UI lays out as in the window.
constexpr int kWidth = 960, kHeight = 540;
constexpr float kTableY = 0.88f, kTableHalfX = 0.7625f, kTableHalfZ = 1.37f;

using tt_test::pixel;
using tt_test::Rgb;

float screenDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool tableColour(const Rgb& c) { return c.g > c.r + 0.05f && c.b > c.r + 0.05f && c.luma() > 0.06f; }

class MatchRender : public tt_test::BotWindowSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        XvfbSuite::SetUp();
        if (!displayReady()) return;
        // The plain ball: the spin view's printed mark would take the pixel at its centre.
        Settings::setOverride(Settings::kSpinView, "off");
        openWindow("tt-match-render", 3);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine_->loadSceneNow(scenes::kStandardMatch));
    }
    void TearDown() override {
        closeWindow();
        Settings::clearOverrides();
    }

    /// A frame worth checking: a rally ball over the table in clear view, the finger down (the
    /// paddle shows only under a finger), and nothing of the UI drawn over the ball.
    std::optional<Vec3> rallyInView(const Camera& cam) const {
        GameObject* ball = GameObject::findWithTag(tags::kPingPongBall);
        GameObject* bat = GameObject::findWithTag(tags::kPlayerBat);
        if (!ball || !bat || Input::getTouchCount() == 0) return std::nullopt;
        const Vec3 p = ball->transform().position();
        // Well inside the edges and clear of the net band, so neither hides it.
        if (std::fabs(p.x) > kTableHalfX - 0.1f || std::fabs(p.z) > kTableHalfZ - 0.1f || std::fabs(p.z) < 0.25f) return std::nullopt;
        if (p.y < 0.95f) return std::nullopt;
        auto* mesh = bat->getComponent<MeshRenderer>();
        if (!mesh || !mesh->enabled()) return std::nullopt;
        const Vec3 ballOnScreen = cam.worldToScreenPoint(p);
        if (screenDistance(ballOnScreen, cam.worldToScreenPoint(bat->transform().position())) < 90.0f) return std::nullopt;
        for (GameObject* root : engine_->scene().rootObjects())
            if (textCovers(root->transform(), {ballOnScreen.x, ballOnScreen.y})) return std::nullopt;
        return p;
    }

    /// Whether a text shown under `t` is drawn over the screen point (a stroke label floating by).
    static bool textCovers(const Transform& t, Vec2 point) {
        if (!t.gameObject().activeInHierarchy()) return false;
        if (const Text* text = t.gameObject().getComponent<Text>())
            if (text->isActiveAndEnabled() && text->text.find_first_not_of(' ') != std::string::npos &&
                text->drawColor().a > 0.05f && text->rectTransform().screenRect().contains(point))
                return true;
        for (const Transform* c : t.children())
            if (textCovers(*c, point)) return true;
        return false;
    }
};

TEST_F(MatchRender, MidRallyTheCourtBallPaddleAndScoresShowWhereTheCameraSays) {
    // The descent, the ready press and the serve take a few seconds; allow a minute of play.
    std::optional<Vec3> ballAt;
    for (int frame = 0; frame < 60 * 60 && !ballAt; ++frame) {
        desktop_.frameUnpaced(false);
        if (Camera* cam = Camera::main()) ballAt = rallyInView(*cam);
    }
    ASSERT_TRUE(ballAt.has_value()) << "no rally ball over the table with the finger down within a minute of play";
    // Checked on the frame drawn from this very state: the next frame moves everything again.
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    GameObject* ball = GameObject::findWithTag(tags::kPingPongBall);
    GameObject* bat = GameObject::findWithTag(tags::kPlayerBat);
    ASSERT_TRUE(ball && bat);
    assets::Image img;
    ASSERT_TRUE(desktop_.renderer().readPixels(img));
    if (const char* dir = std::getenv("TT_RENDER_SHOTS")) PngWriter::write(std::string(dir) + "/MatchRally.png", img);
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    auto at = [&](const Vec3& w) {
        const Vec3 s = cam->worldToScreenPoint(w);
        EXPECT_GT(s.z, 0.0f);
        EXPECT_TRUE(s.x >= 0 && s.x < kWidth && s.y >= 0 && s.y < kHeight) << "off screen: " << s.x << ", " << s.y;
        return pixel(img, s.x, s.y);
    };

    const Vec3 ballOnScreen = cam->worldToScreenPoint(ball->transform().position());
    const Vec3 batOnScreen = cam->worldToScreenPoint(bat->transform().position());

    // Each half of the table: of a few spots off the lines, those clear of the ball, its shadow,
    // the paddle and any text overlay must read as the blue-green top.
    for (const float halfSign : {-1.0f, 1.0f}) {
        int clear = 0, looksRight = 0;
        for (const float x : {-0.45f, 0.45f, -0.25f, 0.25f})
            for (const float z : {0.55f, 0.95f}) {
                const Vec3 spot{x, kTableY, halfSign * z};
                const Vec3 s = cam->worldToScreenPoint(spot);
                if (screenDistance(s, ballOnScreen) < 40.0f || screenDistance(s, batOnScreen) < 110.0f ||
                    screenDistance(s, cam->worldToScreenPoint({ball->transform().position().x, kTableY, ball->transform().position().z})) < 40.0f)
                    continue;
                // The start countdown runs on the real clock and may still be up over the court.
                if (std::any_of(engine_->scene().rootObjects().begin(), engine_->scene().rootObjects().end(),
                                [&](const GameObject* root) { return textCovers(root->transform(), {s.x, s.y}); }))
                    continue;
                ++clear;
                const Rgb c = at(spot);
                if (tableColour(c)) ++looksRight;
                else ADD_FAILURE() << (halfSign < 0 ? "near" : "far") << " half at " << x << ", " << spot.z << ": got " << c.r << ", " << c.g << ", " << c.b;
            }
        EXPECT_GT(clear, 0) << "every spot of one half hidden";
        EXPECT_EQ(looksRight, clear);
    }

    // The ball: near white, brighter than the table around it.
    const Rgb b = at(ball->transform().position());
    EXPECT_TRUE(b.r > 0.6f && b.g > 0.6f && b.b > 0.55f) << "ball: got " << b.r << ", " << b.g << ", " << b.b;

    // The paddle's blade faces the camera with its dark rubber: neither the table nor the floor.
    const Rgb p = at(bat->transform().position());
    EXPECT_LT(p.luma(), 0.2f) << "paddle: got " << p.r << ", " << p.g << ", " << p.b;
    EXPECT_FALSE(tableColour(p)) << "table where the paddle should be";

    // The score texts: text-coloured pixels against their panel inside each text's rectangle.
    for (const char* tag : {tags::kMyScoreText, tags::kAIScoreText}) {
        GameObject* go = GameObject::findWithTag(tag);
        ASSERT_NE(go, nullptr) << tag;
        const Text* text = go->getComponent<Text>();
        ASSERT_TRUE(text && text->isActiveAndEnabled()) << tag << " not shown mid-rally";
        const Image* panel = go->transform().parent() ? go->transform().parent()->gameObject().getComponent<Image>() : nullptr;
        ASSERT_TRUE(panel && panel->isActiveAndEnabled()) << tag << " has no panel";
        const Color ink = text->drawColor();
        const Rect r = text->rectTransform().screenRect();
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= kWidth && r.y + r.height <= kHeight) << tag << " rect off screen";
        int inked = 0, other = 0;
        std::vector<float> background;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const Rgb c = pixel(img, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (std::fabs(c.r - ink.r) < 0.12f && std::fabs(c.g - ink.g) < 0.12f && std::fabs(c.b - ink.b) < 0.12f) ++inked;
                else {
                    ++other;
                    background.push_back(c.luma());
                }
            }
        EXPECT_GT(inked, 60) << tag << ": no text-coloured pixels in its rectangle";
        ASSERT_GT(other, inked) << tag << ": the rectangle is all ink";
        // The panel behind the digits, by its median: far enough from the ink to read.
        std::nth_element(background.begin(), background.begin() + background.size() / 2, background.end());
        const float panelLuma = background[background.size() / 2];
        const float inkLuma = 0.3f * ink.r + 0.59f * ink.g + 0.11f * ink.b;
        EXPECT_GT(std::fabs(inkLuma - panelLuma), 0.35f) << tag << ": text on a panel of nearly its own brightness";
    }
}

}  // namespace
