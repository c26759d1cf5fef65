// The standard match as a player sees it, in a real window under a private Xvfb, played by the
// autoplay bot: at 4:3, 16:9, 21:9 and portrait sizes every score board, prompt, button and text
// lies inside the screen and no two drawn texts overlap; the ready prompt is not drawn while the
// 3-2-1 countdown is up; two-line prompts in Japanese, Russian and Korean stay clear of the
// table's white edges; and the opponent's swing, seen in two frames, keeps the hand on the
// paddle while the paddle moves with the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Pixels.h"
#include "BotWindowSuite.h"
#include "assets/Image.h"
#include "assets/Models.h"
#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/services/Localization.h"
#include "engine/services/TestAdScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/match/ServiceGuideTexts.h"
#include "game/opponent/OpponentFigure.h"
#include "game/ui/MatchTexts.h"
#include "scenes/AssetResources.h"

namespace {

using namespace eng;

// Plays the standard match frame by frame and judges what was really drawn: the renderer's list of
// texts, the screen rectangles of boards and buttons, and pixels read back from the window. The
// fixture's start opens the window, loads the scene and records the size that the layout checks
// measure against, so it has to run before them. Tests that loop over sizes or languages tear the
// window down at the end of a pass, so that the next start begins afresh. The closing test needs
// no window, only the fonts.
struct Size {
    const char* name;
    int w, h;
};
const Size kSizes[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}, {"portrait", 600, 900}};

// Allows one pixel of slack at each edge, for rounding in the layout. On a 1280 wide screen a box
// from -0.8 to 1280.7 passes, and one ending at 1281.5 fails.
bool inside(float x, float y, float w, float h, int sw, int sh) {
    return x >= -1.0f && y >= -1.0f && x + w <= static_cast<float>(sw) + 1.0f && y + h <= static_cast<float>(sh) + 1.0f;
}

// The comparisons are strict, so boxes that merely touch do not overlap: one spanning 10 to 30 and
// another starting at 30 are apart.
bool overlap(const GlRenderer::DrawnText& a, const GlRenderer::DrawnText& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool segmentCrossesRect(Vec2 p, Vec2 q, const GlRenderer::DrawnText& r) {
    // Sampled along the segment: fine enough for a rectangle tens of pixels tall.
    for (int i = 0; i <= 400; ++i) {
        // Both ends are included, giving 401 samples. On an edge 1000 pixels long they lie 2.5
        // pixels apart, so a rectangle thinner than that could slip between two of them.
        const float t = static_cast<float>(i) / 400.0f;
        const Vec2 s = p + (q - p) * t;
        if (s.x >= r.x && s.x <= r.x + r.width && s.y >= r.y && s.y <= r.y + r.height) return true;
    }
    return false;
}

class MatchPresentationRender : public tt_test::BotWindowSuite<1700, 1000> {
protected:
    // The language is set before the scene loads, so that texts picked during loading already use
    // it. A failed ASSERT in here returns only from this method, which is why callers must test
    // HasFatalFailure before touching the scene.
    void start(int w, int h, const std::string& language = "English") {
        Localization::setFlagLanguage(language);
        openWindow("tt-match-presentation", 4, w, h);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine_->loadSceneNow(scenes::kStandardMatch));
        w_ = w;
        h_ = h;
    }
    // Runs by hand at the end of each pass in the looping tests and once more from gtest, so it
    // has to stand being called twice with no window opened in between.
    void TearDown() override {
        closeWindow();
        Localization::setFlagLanguage("");
    }

    // Describes the last frame drawn. The entries point at live Text components, so neither this
    // list nor a copy from wordsDrawn may be used once the scene is gone.
    const std::vector<GlRenderer::DrawnText>& drawn() { return desktop_.renderer().drawnTexts(); }
    /// Drawn texts with words (blank ones draw nothing a player sees).
    std::vector<GlRenderer::DrawnText> wordsDrawn() {
        std::vector<GlRenderer::DrawnText> out;
        for (const auto& d : drawn())
            if (d.text->text.find_first_not_of(' ') != std::string::npos && d.width > 0 && d.height > 0) out.push_back(d);
        return out;
    }
    // Stops at the first digit object that find returns; when none is found, the countdown counts
    // as over.
    bool countdownUp() const {
        for (const char* digit : {"ScoreCanvas/3", "ScoreCanvas/2", "ScoreCanvas/1"})
            if (GameObject* go = engine_->scene().find(digit)) return go->activeInHierarchy();
        return false;
    }
    // Does nothing unless TT_RENDER_SHOTS names a directory. The directory is tested first, so an
    // ordinary run does not pay for the pixel readback here.
    void savePicture(const std::string& name) {
        assets::Image img;
        if (const char* dir = std::getenv("TT_RENDER_SHOTS"); dir && desktop_.renderer().readPixels(img))
            PngWriter::write(std::string(dir) + "/" + name + ".png", img);
    }

    /// Everything laid out on screen this frame: texts inside and apart, boards and buttons inside.
    void checkLayout(const std::string& when) {
        const auto words = wordsDrawn();
        for (size_t i = 0; i < words.size(); ++i) {
            const auto& a = words[i];
            // The start banner slides in from beyond one edge and out past the other.
            const bool sliding = a.text->transform().parent() && a.text->transform().parent()->gameObject().name() == "StartBanner";
            EXPECT_TRUE(sliding || inside(a.x, a.y, a.width, a.height, w_, h_))
                << when << ": \"" << a.text->text << "\" drawn off screen at " << a.x << ", " << a.y << " size " << a.width << "x" << a.height;
            // Starting at i + 1 compares each pair once: five texts make ten comparisons. The
            // sliding banner is excused from the screen bounds only, not from this check.
            for (size_t j = i + 1; j < words.size(); ++j)
                EXPECT_FALSE(overlap(a, words[j])) << when << ": \"" << a.text->text << "\" overlaps \"" << words[j].text->text << "\"";
        }
        for (const char* board : {"ScoreCanvas/MyScorePanel", "ScoreCanvas/AIScorePanel"}) {
            // Hidden objects are searched too, so a board that was renamed or removed fails here
            // instead of passing as one that is not shown yet.
            GameObject* go = engine_->scene().find(board, true);
            ASSERT_NE(go, nullptr) << board;
            if (!go->activeInHierarchy()) continue;  // hidden until the camera has come down
            const Rect r = go->getComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(inside(r.x, r.y, r.width, r.height, w_, h_)) << when << ": " << board << " off screen";
        }
        for (GameObject* root : engine_->scene().rootObjects()) checkButtons(root->transform(), when);
        if (GameObject* prompt = engine_->scene().find("ScoreCanvas/ReadyImage"); prompt && prompt->activeInHierarchy()) {
            const Rect r = prompt->getComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(inside(r.x, r.y, r.width, r.height, w_, h_)) << when << ": the ready prompt off screen";
        }
    }
    // Walks the tree depth first and drops a whole branch at an inactive object, since nothing
    // below it can show.
    void checkButtons(const Transform& t, const std::string& when) {
        if (!t.gameObject().activeInHierarchy()) return;
        const Button* b = t.gameObject().getComponent<Button>();
        const Image* img = t.gameObject().getComponent<Image>();
        // Only a button the player can see is measured. One whose image is disabled or nearly
        // transparent may reach past the screen, but its children are still visited.
        if (b && img && img->isActiveAndEnabled() && img->color.a > 0.05f) {
            const Rect r = b->gameObject().getComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(inside(r.x, r.y, r.width, r.height, w_, h_)) << when << ": button " << t.gameObject().name() << " off screen";
        }
        for (const Transform* c : t.children()) checkButtons(*c, when);
    }

    int w_ = 0, h_ = 0;
};

TEST_F(MatchPresentationRender, AtEverySizeTheHudStaysOnScreenTextsApartAndTheReadyPromptWaitsForTheCountdown) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        start(size.w, size.h);
        if (HasFatalFailure()) return;
        // These counters prove that each phase really occurred. Without them the countdown checks
        // below would pass in a run where no countdown appeared.
        int countdownFrames = 0, readyFrames = 0, rallyFrames = 0;
        for (int frame = 0; frame < 60 * 14; ++frame) {
            desktop_.frameUnpaced(false);
            const bool digits = countdownUp();
            const auto words = wordsDrawn();
            // Asks the list of drawn texts rather than the object's active flag, and ignores a
            // prompt faded to an alpha of 0.02 or less, because the rule concerns what the player
            // sees.
            const bool readyDrawn = std::any_of(words.begin(), words.end(), [](const GlRenderer::DrawnText& d) {
                return d.text->gameObject().name() == "ReadyText" && d.text->drawColor().a > 0.02f;
            });
            if (digits) {
                ++countdownFrames;
                EXPECT_FALSE(readyDrawn) << "the ready prompt is drawn under the countdown (frame " << frame << ")";
                GameObject* ready = GameObject::findWithTag(tags::kBttnRdy);
                ASSERT_NE(ready, nullptr);
                // Hiding the prompt is not enough: a button still enabled could be pressed unseen
                // and start a serve under the digits.
                EXPECT_FALSE(ready->getComponent<Button>()->enabled()) << "the ready button works during the countdown";
                EXPECT_EQ(GameObject::findWithTag(tags::kPingPongBall), nullptr) << "a serve under the countdown (frame " << frame << ")";
            }
            if (readyDrawn) ++readyFrames;
            if (GameObject::findWithTag(tags::kPingPongBall)) ++rallyFrames;
            // Comparing all pairs on every frame would be slow; every sixth of the 840 frames
            // still gives 140 layouts per size.
            if (frame % 6 == 0) checkLayout(std::string(size.name) + " frame " + std::to_string(frame));
        }
        savePicture(std::string("Layout_") + size.name);
        EXPECT_GT(countdownFrames, 60) << "the countdown was never seen";
        EXPECT_GT(readyFrames, 0) << "the ready prompt never came";
        EXPECT_GT(rallyFrames, 0) << "no rally within the run";

        // The end of the match, laid out at this size too.
        GameObject* panel = engine_->scene().find("ResultCanvas/Panel_Victory", true);
        ASSERT_NE(panel, nullptr);
        // The panel is switched on directly instead of playing the match to its end. A frame must
        // then be drawn before the text list and the pixels include it.
        panel->setActive(true);
        desktop_.frameUnpaced(false);
        checkLayout(std::string(size.name) + " victory panel");
        const auto words = wordsDrawn();
        // Nothing of the game's controls is drawn over the result; an advertisement's banner
        // lies over every screen.
        const auto onPanel = [&](const Text* t) {
            // Climbs from the text's own object to the root, so a text at any depth under the
            // panel counts as part of it.
            for (const Transform* p = &t->transform(); p; p = p->parent())
                if (&p->gameObject() == panel || p->gameObject().name() == TestAdScreen::kBannerName) return true;
            return false;
        };
        // Relies on the list being in draw order: words before the panel's first one lie beneath
        // it and may belong to the game, while those from there on are drawn over it.
        const auto title = std::find_if(words.begin(), words.end(), [&](const GlRenderer::DrawnText& d) { return onPanel(d.text); });
        ASSERT_NE(title, words.end()) << "the result panel draws no words";
        for (auto it = title; it != words.end(); ++it)
            EXPECT_TRUE(onPanel(it->text)) << "\"" << it->text->text << "\" (" << it->text->gameObject().name() << ") drawn over the result panel";
        GameObject* pause = engine_->scene().find("PauseButtonCanvas/PauseButton");
        ASSERT_NE(pause, nullptr);
        // Screen rectangles count y from the bottom and image rows from the top, hence the flip
        // below: in a 720 high picture a centre at y 670 is row 720 - 1 - 670 = 49.
        const Rect pr = pause->getComponent<RectTransform>()->screenRect();
        assets::Image shot;
        ASSERT_TRUE(desktop_.renderer().readPixels(shot));
        // The icon's bars cross its middle row somewhere; the brightest pixel there tells.
        const int py = shot.height - 1 - static_cast<int>(pr.y + pr.height / 2);
        // Only the first of a pixel's four bytes, red, is read. That is enough to tell a white
        // icon from the darkened screen, as white is high in every channel.
        int brightest = 0;
        for (int px = static_cast<int>(pr.x); px < static_cast<int>(pr.x + pr.width); ++px)
            brightest = std::max(brightest, int{shot.rgba[(static_cast<size_t>(py) * static_cast<size_t>(shot.width) + static_cast<size_t>(px)) * 4]});
        EXPECT_LT(brightest, 120) << "the pause button's white shows over the result panel";
        savePicture(std::string("Victory_") + size.name);
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const GlRenderer::DrawnText& d) {
            return d.text->gameObject().name() == "Text" && d.text->transform().parent()->gameObject().name() == "BttnHome";
        })) << "the way home is not drawn";
        // Has to come last in the pass, since panel, pause and the entries of words all point into
        // the scene being closed. An ASSERT that fails earlier leaves the closing to gtest.
        TearDown();
    }
}

TEST_F(MatchPresentationRender, TwoLinePromptsStayClearOfTheTableEdgesAndSitOnAPlate) {
    // The serve guide is the longest prompt the match shows.
    for (const char* language : {"Japanese", "Russian", "Korean"}) {
        SCOPED_TRACE(language);
        start(1280, 720, language);
        if (HasFatalFailure()) return;
        GameObject* talk = GameObject::findWithTag(tags::kServiceTalk);
        ASSERT_NE(talk, nullptr);
        Text* text = talk->getComponent<Text>();
        for (int frame = 0; frame < 60 * 7; ++frame) desktop_.frameUnpaced(false);
        text->setText(std::string(ServiceGuideTexts::forLanguage(language).serviceGuideTwo));
        // Two frames pass between the change of text and the checks, so a plate that follows its
        // text one frame late has caught up.
        desktop_.frameUnpaced(false);
        desktop_.frameUnpaced(false);
        savePicture(std::string("ServePrompt_") + language);
        const auto words = wordsDrawn();
        // Matched by component, not by wording, so the rectangle found is that of the very prompt
        // whose text was set above.
        auto it = std::find_if(words.begin(), words.end(), [&](const GlRenderer::DrawnText& d) { return d.text == text; });
        ASSERT_NE(it, words.end()) << "the serve guide is not drawn";
        const Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        // The table top's height and half extents, the same values as kTableY, kTableHalfX and
        // kTableHalfZ in MatchRenderTest.cpp. They must change together if the table does.
        const float y = 0.88f, hx = 0.7625f, hz = 1.37f;
        // The corners run round the table, so each one and its successor form an edge. Edge 0 is
        // the near end, edge 2 the far end, and the modulo joins corner 3 back to corner 0.
        const Vec3 corners[4] = {{-hx, y, -hz}, {hx, y, -hz}, {hx, y, hz}, {-hx, y, hz}};
        for (int i = 0; i < 4; ++i) {
            const Vec3 a = cam->worldToScreenPoint(corners[i]), b = cam->worldToScreenPoint(corners[(i + 1) % 4]);
            EXPECT_FALSE(segmentCrossesRect({a.x, a.y}, {b.x, b.y}, *it)) << "the prompt crosses table edge " << i;
        }
        checkLayout(language);
        GameObject* plate = engine_->scene().find("ScoreCanvas/Service_TalkPlate");
        ASSERT_NE(plate, nullptr);
        const Image* img = plate->getComponent<Image>();
        ASSERT_TRUE(img->isActiveAndEnabled()) << "no plate behind the prompt";
        const Rect r = plate->getComponent<RectTransform>()->screenRect();
        // No slack here: the plate may end exactly at the text's edge but not a fraction inside
        // it.
        EXPECT_TRUE(r.x <= it->x && r.y <= it->y && r.x + r.width >= it->x + it->width && r.y + r.height >= it->y + it->height)
            << "the prompt spills off its plate";
        TearDown();
    }
}

TEST_F(MatchPresentationRender, TheOpponentSwingsWithTheHandOnThePaddle) {
    start(1280, 720);
    if (HasFatalFailure()) return;
    GameObject* bat = GameObject::findWithTag(tags::kBatAI);
    ASSERT_NE(bat, nullptr);
    OpponentFigure* figure = bat->getComponent<OpponentFigure>();
    ASSERT_NE(figure, nullptr);
    GameObject* blade = figure->blade.get();
    GameObject* body = figure->body.get();
    ASSERT_TRUE(blade && body);

    // Holds copies of the values, because the figure moves on with the next frame and the two
    // moments are compared only after the loop.
    struct Seen {
        Vec3 blade, hand, grip, bladeOnScreen;
        Quat body;
        assets::Image img;
    };
    // Must be called before another frame is drawn, so that the picture and the positions describe
    // the same moment.
    auto capture = [&] {
        const Camera* cam = Camera::main();
        const Vec3 at = blade->transform().position();
        // Filled by position. The first four members share one type, so reordering them in the
        // struct without changing this line would still compile.
        Seen s{at, figure->handPosition(), figure->gripPosition(), cam ? cam->worldToScreenPoint(at) : Vec3{}, body->transform().rotation(), {}};
        // An EXPECT, because an ASSERT returns without a value and cannot be used in a lambda that
        // returns one.
        EXPECT_TRUE(desktop_.renderer().readPixels(s.img));
        return s;
    };
    // Frame one: the stroke has just begun (the plane returned the ball); frame two: well into it.
    std::optional<Seen> first, second;
    for (int frame = 0; frame < 60 * 40 && !second; ++frame) {
        desktop_.frameUnpaced(false);
        if (!figure->swinging()) continue;
        // With phases 0.04, 0.2 and 0.4 the first and third frames are taken. The first capture is
        // kept even if its swing skips the later range, so the second may then come from another
        // swing.
        if (!first && figure->swingPhase() < 0.1f) first = capture();
        else if (first && figure->swingPhase() > 0.35f && figure->swingPhase() < 0.5f) second = capture();
    }
    ASSERT_TRUE(first && second) << "no opponent swing within 40 s of play";
    if (const char* dir = std::getenv("TT_RENDER_SHOTS")) {
        PngWriter::write(std::string(dir) + "/Swing_1.png", first->img);
        PngWriter::write(std::string(dir) + "/Swing_2.png", second->img);
    }
    for (const Seen* s : {&*first, &*second}) EXPECT_LT(Vec3::distance(s->hand, s->grip), 0.01f) << "the hand is off the handle";
    // Together with the next check this rules out a paddle that moves while the body stands still,
    // and a body that turns without its paddle.
    EXPECT_GT(Vec3::distance(first->blade, second->blade), 0.12f) << "the paddle hardly moved in the stroke";
    EXPECT_GT(Quat::angle(first->body, second->body), 4.0f) << "the body did not turn with the stroke";

    // In both pictures the paddle's rubber shows where the figure holds it: the pixel at the
    // blade's centre has the hue of one of its faces (lighting scales, it does not turn hues).
    const assets::PaddleStyle style = assets::paddleStyle(assets::defaultOpponentLook().paddle);
    // Scales a colour to unit length so that brightness drops out: (0.6, 0.1, 0.1) and (0.3, 0.05,
    // 0.05) give the same vector and a dot product of 1. Near black gives zero, which matches no
    // face.
    auto hue = [](float r, float g, float b) {
        const float m = std::sqrt(r * r + g * g + b * b);
        return m > 1e-4f ? Vec3{r / m, g / m, b / m} : Vec3{};
    };
    for (const Seen* s : {&*first, &*second}) {
        const Vec3 p = s->bladeOnScreen;
        // Guards the pixel read below. The limits are the window size passed to start in this
        // test.
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < 1280 && p.y < 720) << "the paddle is off screen";
        const tt_test::Rgb c = tt_test::pixel(s->img, p.x, p.y);
        const Vec3 seen = hue(c.r, c.g, c.b);
        // Either face may be turned to the camera during the stroke, so the better match of the
        // two counts.
        float best = 0;
        for (const assets::Colour& face : {style.frontRubber, style.backRubber})
            best = std::max(best, Vec3::dot(seen, hue(face.r, face.g, face.b)));
        // A dot product of 0.97 allows about 14 degrees between the colours. Neutral grey against
        // pure red gives only 0.58 and fails.
        EXPECT_GT(best, 0.97f) << "no paddle rubber at the blade's spot: got " << c.r << ", " << c.g << ", " << c.b;
    }
    EXPECT_GT(Vec2::distance({first->bladeOnScreen.x, first->bladeOnScreen.y}, {second->bladeOnScreen.x, second->bladeOnScreen.y}), 10.0f)
        << "the paddle did not move on screen";
}

TEST(MatchTexts, EveryWordHasItsGlyphsInEveryLanguage) {
    FontLibrary fonts;
    fonts.init();
    ASSERT_TRUE(fonts.ready()) << "no font found (install fonts-noto-core and fonts-noto-cjk)";
    using namespace matchtexts;
    // A list kept by hand: a new text is checked for glyphs and blanks only once it is added here.
    const LocalisedTexts* tables[] = {&kTapReady, &kYou,      &kCpu,        &kHits,       &kMatchStart, &kLive,
                                      &kYouWin,   &kYouLose,  &kVictory,    &kDefeat,     &kHome,       &kAuto,
                                      &kSemiAuto, &kManual,   &kTopspin,    &kStepAround, &kDropShot,   &kFront,
                                      &kLob,      &kTouchToPlay, &kTips,
                                      // The instant replay and the statistics page.
                                      &kReplay, &kReplayLabel, &kStats, &kBack, &kLandingMap, &kRallyLengths, &kStrokesPerRally,
                                      &kYourShots, &kOpponentShots, &kWonOnOwnServe, &kWonOnOtherServe, &kStrokes, &kLongestRally,
                                      &kTopspins};
    // The index picks both the wording and the language name in the failure message, so the tables
    // must keep the order of Localization::kLanguages.
    for (const LocalisedTexts* t : tables)
        for (size_t i = 0; i < t->size(); ++i) {
            const char* words = (*t)[i];
            // Has to stop the test here, since building a std::string from a null pointer is
            // undefined.
            ASSERT_NE(words, nullptr);
            EXPECT_NE(std::string(words).find_first_not_of(' '), std::string::npos) << (*t)[0] << " is blank in language " << i;
            EXPECT_TRUE(fonts.missingGlyphs(words).empty()) << "\"" << words << "\" (" << Localization::kLanguages[i] << ") has glyphs no font draws";
        }
}

}  // namespace
