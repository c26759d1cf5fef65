// The twelve real legend scenes, case by case: the scene kind and rung each carries, the legend
// flags its paddle, return plane and ball read from it, how often its returns go to the forehand
// or backhand, and how often its opponent misses a long rally's ball.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/BriskoBallSpins.h"
#include "game/core/LustroBallSpins.h"
#include "game/core/Names.h"
#include "game/core/PingPong_Direction.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/match/GameText_II_Chanting.h"
#include "game/match/LegendsLadder.h"
#include "game/match/LegendsLevel.h"
#include "game/match/TouchVictoryWords.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/opponent/PlaneAI_Trigger_III.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/HitCountDisplay.h"
#include "tests/game/GameTestEngine.h"

namespace {

// The same five switches sit on different components. Collecting them in one value lets the paddle
// and the return plane be held against the same table.
struct Flags {
    bool Oken, Grolt, Vorn, Lustro, Brisko;
    // Works for any type that has these five members. They are filled by position, so the order
    // here must stay that of the declaration above and of the constants below.
    template <class T> static Flags of(const T& t) { return {t.Oken, t.Grolt, t.Vorn, t.Lustro, t.Brisko}; }
    bool operator==(const Flags&) const = default;
};
constexpr Flags kNone{false, false, false, false, false};
constexpr Flags kOken{true, false, false, false, false};
constexpr Flags kGrolt{false, true, false, false, false};
constexpr Flags kVorn{false, false, true, false, false};
constexpr Flags kLustro{false, false, false, true, false};
constexpr Flags kBrisko{false, false, false, false, true};

// Comparing text instead of the struct makes a failed check print the names that differ. The
// closing bar keeps an empty set visible: no flags gives "|", Vorn alone gives "Vorn |".
std::string str(const Flags& f) {
    return std::string(f.Oken ? "Oken " : "") + (f.Grolt ? "Grolt " : "") + (f.Vorn ? "Vorn " : "") + (f.Lustro ? "Lustro " : "") +
           (f.Brisko ? "Brisko" : "") + "|";
}

struct LegendCase {
    // Rungs 1 to 6 are the easy scenes and 7 to 12 the normal ones, with the legends in the same
    // order in both halves, so 2 and 8 share a legend.
    int OppoNo;
    Flags paddle;  ///< the pose rules count only the normal scenes
    Flags plane;   ///< the placements count both
    // Set only for the normal rung of the legend concerned, 12 for the first and 11 for the
    // second; the easy rungs 6 and 5 leave the ball plain.
    bool briskoSpin, lustroSpin;
    double forehand, backhand;  ///< placement flags after a return arriving at x = -0.5
    // One in two on the easy rungs and one in four on the normal ones, whichever legend is
    // playing.
    double miss;                ///< chance that a return in a long rally is let through
};

// Vor'n's choices stick until a draw clears them, so each flag ends up set half of the time.
const LegendCase kCases[] = {
    {1, kNone, kNone, false, false, 0, 0, 1.0 / 2},
    {2, kNone, kOken, false, false, 1.0 / 2, 0, 1.0 / 2},
    {3, kNone, kGrolt, false, false, 0, 1.0 / 2, 1.0 / 2},
    {4, kNone, kVorn, false, false, 1.0 / 2, 1.0 / 2, 1.0 / 2},
    {5, kNone, kLustro, false, false, 1.0 / 3, 0, 1.0 / 2},
    {6, kNone, kBrisko, false, false, 0, 1.0 / 4, 1.0 / 2},
    {7, kNone, kNone, false, false, 0, 0, 1.0 / 4},
    {8, kOken, kOken, false, false, 1.0 / 2, 0, 1.0 / 4},
    {9, kGrolt, kGrolt, false, false, 0, 1.0 / 2, 1.0 / 4},
    {10, kVorn, kVorn, false, false, 1.0 / 2, 1.0 / 2, 1.0 / 4},
    {11, kLustro, kLustro, false, true, 1.0 / 3, 0, 1.0 / 4},
    {12, kBrisko, kBrisko, true, false, 0, 1.0 / 4, 1.0 / 4},
};

class LegendScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory has its own name, so these tests and the match flow tests do not touch
        // each other's saved files.
        dir = game_test::freshDataDir("tt-legend-scenes");
        engine = game_test::quietEngine(dir, 5);
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(LegendScenes, EachSceneCarriesItsKindRungAndLegendRules) {
    // A rung added to the ladder without a row in the table stops the test here instead of going
    // unchecked.
    ASSERT_EQ(std::size(kCases), static_cast<size_t>(legends::kOpponents));
    constexpr int kDraws = 6000;
    // With 6000 draws this allows 150 either way: a chance of 1/2 must land between 2850 and 3150.
    // For independent draws that is nearly four standard deviations, while the closest two chances
    // in the table, 1/4 and 1/3, lie 0.083 apart and cannot be mistaken for each other.
    constexpr double kTolerance = 0.025;
    for (const LegendCase& c : kCases) {
        const legends::Rung& rung = *legends::rung(c.OppoNo);
        SCOPED_TRACE(rung.scene);
        ASSERT_TRUE(engine->loadSceneNow(rung.scene));
        engine->frame();
        eng::Scene& s = engine->scene();

        const What_Scene_Is_This* kind = What_Scene_Is_This::find();
        EXPECT_TRUE(kind->Legends_Scene);
        EXPECT_EQ(kind->Legends_Scene_Easy, c.OppoNo <= legends::kLegends);
        EXPECT_FALSE(kind->Career_Scene);
        EXPECT_FALSE(kind->Practice_Scene || kind->Zen_Scene || kind->Shop_Scene);
        ASSERT_NE(LegendsLevel::find(), nullptr);
        EXPECT_EQ(LegendsLevel::find()->legendsLevel, c.OppoNo);
        // Compares addresses: the victory words must point at this scene's own level object, since
        // a different one with the same number would not do.
        EXPECT_EQ(s.findWithTag(tags::kVictory)->getComponent<TouchVictoryWords>()->_legendsLevelScript.get(), LegendsLevel::find());
        EXPECT_EQ(s.find("AIName", true)->getComponent<eng::Text>()->text, rung.name);
        EXPECT_TRUE(s.findObjectOfType<GameText_II_Chanting>()->enabled());

        // On an easy rung the two lines differ: rung 2 expects no flag on the paddle but Oken on
        // the plane. On rung 8 both carry it.
        EXPECT_EQ(str(Flags::of(*s.findWithTag(tags::kBatAI)->getComponent<BatFollowsBall>())), str(c.paddle));
        auto* plane = s.findWithTag(tags::kPlaneAI)->getComponent<PlaneAI_Trigger_III>();
        EXPECT_EQ(str(Flags::of(*plane)), str(c.plane));

        // A ball of the scene's own template.
        auto* launcher = s.findObjectOfType<BallLaunchEmptyA>(true);
        // The ball comes from the prefab the scene's launcher uses, so it carries the components
        // this scene serves with. The frame after it lets them run before their flags are read.
        eng::GameObject* ball = eng::instantiate(launcher->PingPongPrefab, {0, 1.0f, 0.5f}, eng::Quat::identity());
        engine->frame();
        EXPECT_EQ(ball->getComponent<BriskoBallSpins>()->Brisko, c.briskoSpin);
        EXPECT_EQ(ball->getComponent<LustroBallSpins>()->Lustro, c.lustroSpin);

        // Seeding again for each scene gives the counts below the same random sequence on each
        // run, whatever the load and the frames before have drawn.
        eng::Random::initState(99);
        int fh = 0, bh = 0;
        for (int i = 0; i < kDraws; ++i) {
            plane->drawPlacement(-0.5f);
            // A bool adds 0 or 1, so the sums count the draws after which a flag is set, including
            // one still set from an earlier draw. That is how Vorn comes to 1/2 on both sides.
            fh += plane->FH;
            bh += plane->BH;
        }
        EXPECT_NEAR(static_cast<double>(fh) / kDraws, c.forehand, kTolerance);
        EXPECT_NEAR(static_cast<double>(bh) / kDraws, c.backhand, kTolerance);

        auto* direction = ball->getComponent<PingPong_Direction>();
        HitCountDisplay* counter = HitCountDisplay::find();
        int misses = 0;
        for (int i = 0; i < kDraws; ++i) {
            // Both values are put back on each round. A miss leaves the bypass tag on the ball,
            // and without the reset one miss would be counted again in the rounds after it.
            ball->setTag(tags::kPingPongBall);
            // Six hits make this a long rally, the case the table's miss chance is given for.
            counter->HitCounts = 6;
            direction->RNG_for_changing_tag();
            // A miss shows only as the changed tag: at 1/4 about 1500 of the 6000 rounds should
            // end with the bypass tag.
            misses += ball->compareTag(tags::kPingPongBypass);
        }
        EXPECT_NEAR(static_cast<double>(misses) / kDraws, c.miss, kTolerance);
    }
}

// The counterpart to the table: a career scene must hold no level object and no entry card, so
// code that looks for either has to cope with null here.
TEST_F(LegendScenes, TheStandardMatchIsNoRung) {
    ASSERT_TRUE(engine->loadSceneNow(scenes::kStandardMatch));
    engine->frame();
    EXPECT_TRUE(What_Scene_Is_This::find()->Career_Scene);
    EXPECT_FALSE(What_Scene_Is_This::find()->Legends_Scene);
    EXPECT_EQ(LegendsLevel::find(), nullptr);
    EXPECT_EQ(engine->scene().find(objects::kLegendEntryCanvas), nullptr);
}

}  // namespace
