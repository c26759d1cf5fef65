// The pieces of the game's own additions that stand alone: the settings switches, the spin
// classification and trail tint, the handedness split, and where a bounce goes on the maps.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/Image.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/extras/Handedness.h"
#include "game/extras/SpinMark.h"
#include "game/extras/StatsPage.h"
#include "game/player/InputControls4StadiumV.h"
#include "scenes/StatsPlot.h"

namespace {

class SettingsSwitch : public ::testing::Test {
protected:
    // Overrides are static state shared by the whole test process, so one left set would change
    // what later tests read. Clearing them here rather than in the test body also covers a test
    // that stops early at a failed assertion.
    void TearDown() override { eng::Settings::clearOverrides(); }
};

TEST_F(SettingsSwitch, ReadsOnOffAndKeepsTheDefaultForAnythingElseWithOneWarning) {
    // "yes" stands in the table with both fallbacks, because a reader that took it for a fixed
    // true or false would still pass one of the two rows.
    struct Case {
        const char* text;
        bool fallback, expected;
    } cases[] = {{"on", false, true}, {"true", false, true}, {"off", true, false}, {"false", true, false},
                 {"yes", true, true}, {"yes", false, false}, {"", true, true}};
    for (const Case& c : cases) {
        // The two "yes" rows each expect a warning of their own, so neither the record of an
        // earlier warning nor the count in the log may carry over from the row before.
        eng::Settings::reload();
        eng::Log::clear();
        eng::Settings::setOverride(eng::Settings::kInstantReplay, c.text);
        EXPECT_EQ(eng::Settings::getSwitch(eng::Settings::kInstantReplay, c.fallback), c.expected) << '"' << c.text << '"';
        // The result is dropped on purpose: this second read of the same bad text is what lets the
        // count below tell one warning per setting from one per read.
        eng::Settings::getSwitch(eng::Settings::kInstantReplay, c.fallback);
        const bool valid = std::string(c.text) == "on" || std::string(c.text) == "off" || std::string(c.text) == "true" ||
                           std::string(c.text) == "false";
        EXPECT_EQ(eng::Log::warningCount(), valid ? 0 : 1) << '"' << c.text << '"';
    }
    eng::Settings::clearOverrides();
    eng::Settings::reload();
    // Absent: the default, silently.
    eng::Log::clear();
    // The two absent keys get opposite fallbacks, so a switch that gave one fixed answer could not
    // pass both lines.
    EXPECT_TRUE(eng::Settings::getSwitch(eng::Settings::kSpinView, true));
    EXPECT_FALSE(eng::Settings::getSwitch(eng::Settings::kLeftHanded, false));
    EXPECT_EQ(eng::Log::warningCount(), 0);
}

// The sign comes from the spin measured against the axis up x velocity. For a flight of (0, 0, 5)
// that axis is (5, 0, 0), so a spin of +4 about x is top-spin and -4 is back-spin; flying the
// other way the axis flips and so do the signs. The diagonal row gives (3, 0, -3), the very spin
// it lists. A spin mostly about the vertical, such as (1, 3, 0), counts as side-spin, and a weak
// one such as (0.2, 0.1, 0) as none.
TEST(SpinMarkLook, TellsTopBackAndSideSpinWhicheverWayTheBallFlies) {
    using K = SpinMark::Kind;
    struct Case {
        eng::Vec3 velocity, spin;
        K kind;
    } cases[] = {
        // Top-spin turns the top of the ball the way it flies.
        {{0, 0, 5}, {4, 0, 0}, K::TopSpin},
        {{0, 0, -5}, {-4, 0, 0}, K::TopSpin},
        {{0, 0, 5}, {-4, 0, 0}, K::BackSpin},
        {{0, 0, -5}, {4, 0, 0}, K::BackSpin},
        {{3, 0, 3}, {3, 0, -3}, K::TopSpin},
        {{0, 0, 5}, {0, 2, 0}, K::SideSpin},
        {{0, 0, -5}, {0, -2, 0}, K::SideSpin},
        {{0, 0, 5}, {1, 3, 0}, K::SideSpin},
        {{0, 0, 5}, {0.2f, 0.1f, 0}, K::None},
        {{0, 0, 5}, {0, 0, 6}, K::None},  // about the flight line: neither kind
    };
    // White has equal channels, so each gap between channels checked below can only come from the
    // tint itself.
    const eng::Color base = eng::Color::white();
    for (const Case& c : cases) {
        EXPECT_EQ(SpinMark::kindOf(c.velocity, c.spin), c.kind) << c.spin.x << ", " << c.spin.y << ", " << c.spin.z;
        const eng::Color t = SpinMark::tint(c.velocity, c.spin, base);
        switch (c.kind) {
            case K::None: EXPECT_EQ(t, base); break;
            case K::TopSpin: EXPECT_GT(t.r, t.b + 0.2f); break;
            case K::BackSpin: EXPECT_GT(t.b, t.r + 0.2f); break;
            case K::SideSpin: EXPECT_GT(t.g, t.r + 0.1f); break;
        }
    }
}

TEST(Handedness, LeftHandedPlayMirrorsTheForehandHalfOfTheScreen) {
    // On a 1280 wide screen the rows touch at 1152, 768, 640, 512 and 128. Left-handed play looks
    // at the mirrored place, so 512 answers as 768 does for a right-hander. The middle, 640, is
    // its own mirror image and must be no forehand for either hand, which holds only while the
    // forehand part starts at the middle or to the right of it.
    const float w = 1280, f = InputControls4StadiumV::kForehandFraction;
    struct Case {
        float x;
        bool rightHandedForehand, leftHandedForehand;
    } cases[] = {{0.9f * w, true, false}, {0.6f * w, true, false}, {0.5f * w, false, false},
                 {0.4f * w, false, true}, {0.1f * w, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(handedness::isForehandTouch(c.x, w, f, false), c.rightHandedForehand) << c.x;
        EXPECT_EQ(handedness::isForehandTouch(c.x, w, f, true), c.leftHandedForehand) << c.x;
    }
}

TEST(StatsPlot, ABounceIsDrawnWhereItTouchedTheTableInItsStrikersColour) {
    struct Case {
        float x, z;
        bool byPlayer;
    } cases[] = {{0.5f, 0.9f, true}, {-0.6f, -1.1f, false}, {0.0f, 0.3f, true}, {-0.2f, -0.4f, false}};
    scenes::StatsPlotData data;
    for (const Case& c : cases) data.bounces.push_back({c.x, c.z, c.byPlayer});
    data.rallyLengths = {1, 2, 2, 5, 14};
    const assets::Image img = scenes::drawStatsPlot(data);
    // Asserted rather than expected, since the pixel reads below mean nothing on a picture of
    // another size.
    ASSERT_EQ(img.width, scenes::kStatsPlotWidth);
    for (const Case& c : cases) {
        // The pixel is looked up through the same mapping that places a bounce, so this loop
        // proves the colour and that the dot covers its point, not that the mapping is right; the
        // corner checks below do that.
        const assets::Vec2 p = scenes::statsPlotPoint(c.x, c.z);
        const assets::Colour got = assets::getPixel(img, static_cast<int>(p.x), static_cast<int>(p.y));
        const assets::Colour want = c.byPlayer ? scenes::kPlotPlayerColour : scenes::kPlotOpponentColour;
        EXPECT_NEAR(got.r, want.r, 0.05f) << c.x << ", " << c.z;
        EXPECT_NEAR(got.g, want.g, 0.05f);
        EXPECT_NEAR(got.b, want.b, 0.05f);
    }
    // The table's corners and the net line sit where the court's are.
    const assets::Vec2 nearLeft = scenes::statsPlotPoint(0.7625f, -1.37f), farRight = scenes::statsPlotPoint(-0.7625f, 1.37f);
    // 0.7625 and 1.37 are half the width and half the length of a table in metres. Positive x is
    // drawn to the left and negative z at the smaller y, so both comparisons turn round if either
    // axis is flipped.
    EXPECT_LT(nearLeft.x, farRight.x);
    EXPECT_LT(nearLeft.y, farRight.y);
    EXPECT_FLOAT_EQ(scenes::statsPlotPoint(0, 0).x, (nearLeft.x + farRight.x) * 0.5f);
    // The page's map keeps the same orientation: the player's end left, the forehand side up.
    EXPECT_LT(StatsPage::mapPoint(0, -1.37f).x, 0);
    // This map measures from its centre, with the table's length along x and its width along y:
    // the side edge at 0.7625 lands exactly half the map's height from the middle.
    EXPECT_FLOAT_EQ(StatsPage::mapPoint(0.7625f, 0).y, StatsPage::kMapSize.y * 0.5f);
}

TEST(StatsPlot, RallyLengthsFallIntoTheirBarsAndLongOnesIntoTheLast) {
    // Bars count from 0, so a rally of 1 goes to bar 0 and one of 11 to bar 10. From 12 on the
    // index stops at the last bar, and a length of 0 is held at bar 0 instead of giving -1.
    EXPECT_EQ(StatsPage::barOf(1), 0);
    EXPECT_EQ(StatsPage::barOf(11), 10);
    EXPECT_EQ(StatsPage::barOf(12), StatsPage::kBars - 1);
    EXPECT_EQ(StatsPage::barOf(40), StatsPage::kBars - 1);
    EXPECT_EQ(StatsPage::barOf(0), 0);  // a point before any stroke counts with the shortest
}

}  // namespace
