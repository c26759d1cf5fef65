// What a player sees of the ladder and a legend match, screen by screen, in the twelve real
// scenes and at a narrow and a wide screen: the ladder's and the entry card's backdrops cover the
// whole screen; from the entry card through both shots of the cut-scene to the match, no picture
// hangs half off an edge of the screen; the versus plate holds the legend's name and
// picture; the cut-scene's flags stay clear of the pause button; the boards' labels and game
// balls wait with their boards until the match; the fire of a long rally leaves the hit count it
// celebrates in sight.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"
#include "game/match/Play_Out_Manager.h"
#include "game/practice/HitCountDisplay.h"
#include "tests/game/GameTestEngine.h"

namespace {

struct ScreenSize {
    int w, h;
};
// Both sizes have a height of 720, so just the shape changes: 1280 wide is 16:9 (about 1.78), 1680
// wide is 21:9 (about 2.33).
const ScreenSize kSizes[] = {{1280, 720}, {1680, 720}};

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x =
// 100 and one starting at x = 100 give false.
bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// The order of the arguments matters: the container comes first. Half a pixel of slack on each
// side absorbs rounding, so an inner left edge at -0.4 against an outer one at 0 still passes,
// while -0.6 fails.
bool holds(const eng::Rect& outer, const eng::Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

/// Shown to the player: active, enabled, not clear, and every canvas above it enabled.
bool drawn(const eng::Image& image) {
    // An alpha of 0.05 or less counts as clear, so a picture at the very end of a fade is not
    // judged.
    if (!image.isActiveAndEnabled() || image.color.a <= 0.05f) return false;
    // The walk starts at the image's own object and climbs to the root, because a canvas can be
    // switched off by its own flag while its object stays active. One disabled canvas on the way
    // is enough to hide the picture.
    for (const eng::Transform* t = &image.transform(); t; t = t->parent())
        if (const eng::Canvas* c = t->gameObject().getComponent<eng::Canvas>(); c && !c->enabled()) return false;
    return true;
}

// Gives each test its own engine and data directory, and measures pictures by their screen
// rectangles. A test sets the screen size first, then loads a scene and runs frames before it
// reads any rectangle.
class LegendScreens : public ::testing::Test {
protected:
    void SetUp() override {
        dir = game_test::freshDataDir("tt-legend-screens");
        engine = game_test::quietEngine(dir, 9);
    }
    // The engine goes first, so that it no longer exists when its data directory is deleted. The
    // screen size is set through a static call and outlives the engine, so it is put back for the
    // tests that follow.
    void TearDown() override {
        engine.reset();
        eng::Screen::setSize(1280, 720);
        std::filesystem::remove_all(dir);
    }
    // Must also find inactive objects: the tests poll "Flags" before it is switched on. The
    // callers use the result without a null check, so the name has to exist in the loaded scene.
    eng::GameObject* find(const char* name) { return engine->scene().find(name, true); }
    // Takes slash-separated paths as well as plain names, and measures the object whether or not
    // it is shown at that moment.
    eng::Rect rectOf(const char* name) { return eng::RectTransform::ensure(*find(name))->screenRect(); }

    /// Pictures that show partly on the screen and partly beyond its edge.
    void collectCut(const eng::Transform& t, std::vector<std::string>& out) {
        // An inactive object ends the descent, so its whole subtree is left out.
        if (!t.gameObject().activeInHierarchy()) return;
        if (const eng::Image* image = t.gameObject().getComponent<eng::Image>(); image && drawn(*image)) {
            const eng::Rect r = eng::RectTransform::ensure(t.gameObject())->screenRect();
            const eng::Rect screen{0, 0, static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
            // A picture wholly off the screen may wait there, and one wholly inside is fine. At
            // 1280 wide, a picture at x = 1200 with a width of 160 ends at 1360 and is reported.
            // One larger than the screen is reported too, so a drawn full-screen backdrop may
            // exceed it by no more than half a pixel.
            if (overlaps(r, screen) && !holds(screen, r)) out.push_back(t.gameObject().name());
        }
        for (const eng::Transform* c : t.children()) collectCut(*c, out);
    }
    // Collects the names first and adds a non-fatal failure for each, so a single run lists every
    // cut picture and the test still goes on to its later screens.
    void expectNothingCut(const std::string& when) {
        std::vector<std::string> cut;
        for (eng::GameObject* root : engine->scene().rootObjects()) collectCut(root->transform(), cut);
        for (const std::string& name : cut) ADD_FAILURE() << when << ": \"" << name << "\" hangs off the edge of the screen";
    }

    std::string dir;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(LegendScreens, TheLadderAndTheEntryCardCoverTheWholeScreen) {
    for (const ScreenSize size : kSizes) {
        eng::Screen::setSize(size.w, size.h);
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        const eng::Rect screen{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
        ASSERT_TRUE(engine->loadSceneNow(scenes::kLegendsMenuCheck));
        // The ladder's canvas is switched on directly instead of being reached through the menu's
        // buttons.
        find(objects::kLegendsCanvas)->setActive(true);
        engine->runFrames(2);
        // The backdrop is the container here: it may reach beyond the screen but must not fall
        // short of it.
        EXPECT_TRUE(holds(rectOf("CanvasLegends/Backdrop"), screen)) << "the ladder";
        ASSERT_TRUE(engine->loadSceneNow(scenes::kLegendVorn));
        engine->runFrames(2);
        EXPECT_TRUE(holds(rectOf("CanvasLegendEntry/Backdrop"), screen)) << "the entry card";
    }
}

TEST_F(LegendScreens, NoPictureHangsOffTheScreenFromTheCardToTheMatch) {
    for (const ScreenSize size : kSizes) {
        eng::Screen::setSize(size.w, size.h);
        for (const legends::Rung& rung : legends::ladder()) {
            const std::string at = std::string(rung.scene) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h);
            ASSERT_TRUE(engine->loadSceneNow(rung.scene));
            engine->runSeconds(1.0);
            expectNothingCut(at + ", entry card");
            find(objects::kLegendEntryStart)->getComponent<eng::Button>()->press();
            engine->runSeconds(3.0);
            expectNothingCut(at + ", first shot");
            // Waits up to 10 s (20 steps of 0.5 s) for the flags, which mark the second shot, and
            // stops as soon as they are on. The assertion after the loop tells a timeout from an
            // arrival.
            for (int s = 0; s < 20 && !find("Flags")->activeSelf(); ++s) engine->runSeconds(0.5);
            ASSERT_TRUE(find("Flags")->activeSelf()) << at;
            expectNothingCut(at + ", second shot");
            auto* manager = engine->scene().findWithTag(tags::kPlayOutManager)->getComponent<Play_Out_Manager>();
            // The manager becoming enabled marks the start of the match. The loop allows 30 s for
            // it, so the check does not depend on the exact length of the cut-scene.
            for (int s = 0; s < 30 && !manager->enabled(); ++s) engine->runSeconds(1.0);
            ASSERT_TRUE(manager->enabled()) << at;
            engine->runSeconds(2.0);
            expectNothingCut(at + ", match");
        }
    }
}

TEST_F(LegendScreens, TheVersusPlateHoldsTheLegendAndTheFlagsClearThePauseButton) {
    for (const ScreenSize size : kSizes) {
        eng::Screen::setSize(size.w, size.h);
        for (const legends::Rung& rung : legends::ladder()) {
            SCOPED_TRACE(std::string(rung.scene) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
            ASSERT_TRUE(engine->loadSceneNow(rung.scene));
            engine->runFrames(2);
            find(objects::kLegendEntryStart)->getComponent<eng::Button>()->press();
            engine->runSeconds(2.0);
            // The rectangles can be read during the first shot, because rectOf does not need the
            // object to be shown. That is why this test does not wait for the flags to appear.
            const eng::Rect plate = rectOf("CanvasCutScene/VSImage/Plate");
            EXPECT_TRUE(holds(plate, rectOf("CanvasCutScene/VSImage/Portrait")));
            EXPECT_TRUE(holds(plate, rectOf("CanvasCutScene/VSImage/Name")));
            const eng::Rect pause = rectOf("PauseButtonCanvas/PauseButton");
            for (const char* flag : {"CanvasCutScene/Flags/FlagYou", "CanvasCutScene/Flags/FlagLegend"})
                EXPECT_FALSE(overlaps(rectOf(flag), pause)) << flag;
        }
    }
}

TEST_F(LegendScreens, TheBoardsLabelsAndGameBallsWaitWithTheirBoardsUntilTheMatch) {
    // Looks at the direct children of the score canvas and picks the board parts by name, so other
    // children may be active without failing the test. Names may repeat in the result: six game
    // balls give "GameBall" six times.
    auto shownOfTheBoards = [this] {
        std::vector<std::string> shown;
        for (const eng::Transform* c : find("ScoreCanvas")->transform().children()) {
            const std::string& name = c->gameObject().name();
            const bool ofTheBoards = name == "MyScorePanel" || name == "AIScorePanel" || name == "MyName" || name == "AIName" ||
                                     name == "HitCountText" || name == "HitCountLabel" || name == "ServeIndicator" || name == "GameBall";
            if (ofTheBoards && c->gameObject().activeInHierarchy()) shown.push_back(name);
        }
        return shown;
    };
    // Both ways into the match are tried, since skipping the cut-scene must bring up the same
    // boards as watching it to the end.
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "watched");
        ASSERT_TRUE(engine->loadSceneNow(scenes::kLegendBriskoEasy));
        engine->runFrames(2);
        find(objects::kLegendEntryStart)->getComponent<eng::Button>()->press();
        engine->runSeconds(3.0);
        // Comparing with an empty list rather than a size makes a failure print the names of the
        // parts that showed too early.
        EXPECT_EQ(shownOfTheBoards(), std::vector<std::string>{}) << "first shot";
        if (skipped) {
            find("SkipButton")->getComponent<eng::Button>()->press();
        } else {
            for (int s = 0; s < 20 && !find("Flags")->activeSelf(); ++s) engine->runSeconds(0.5);
            EXPECT_EQ(shownOfTheBoards(), std::vector<std::string>{}) << "second shot";
        }
        auto* manager = engine->scene().findWithTag(tags::kPlayOutManager)->getComponent<Play_Out_Manager>();
        for (int s = 0; s < 30 && !manager->enabled(); ++s) engine->runSeconds(1.0);
        ASSERT_TRUE(manager->enabled());
        // The sum is 13, so a part that is missing or doubled changes the count.
        EXPECT_EQ(shownOfTheBoards().size(), 2u + 2u + 2u + 1u + 6u) << "boards, names, hit count and label, serve indicator, game balls";
    }
}

TEST_F(LegendScreens, TheFireOfALongRallyLeavesTheCountInSight) {
    for (const ScreenSize size : kSizes) {
        eng::Screen::setSize(size.w, size.h);
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        ASSERT_TRUE(engine->loadSceneNow(scenes::kLegendGrolt));
        engine->runFrames(2);
        // Writing the count directly takes the place of playing a rally of nine hits; the frames
        // after it let the fire react.
        HitCountDisplay::find()->HitCounts = 9;
        engine->runFrames(2);
        const eng::Image* fire = find(objects::kLegendsFire)->getComponent<eng::Image>();
        // The fire has to be visible before its rectangle means anything: an undrawn fire could
        // pass the overlap checks without proving a thing.
        ASSERT_TRUE(drawn(*fire));
        const eng::Rect flames = rectOf(objects::kLegendsFire);
        for (const char* name : {"ScoreCanvas/HitCountText", "ScoreCanvas/HitCountLabel", "PauseButtonCanvas/PauseButton"})
            EXPECT_FALSE(overlaps(flames, rectOf(name))) << "the fire covers " << name;
        expectNothingCut("fire");
    }
}

}  // namespace
