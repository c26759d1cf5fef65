/*
 * Exercises the behaviours that read or change the live profile: the reset key, the launch
 * counter, the first-launch consent and the reload by LoadOutSaving. The tests act on a profile
 * holder and, where the saved state matters, call nextScene to load the file into a new one. That
 * call removes the old holder, so its pointer must not be used afterwards. The counter depends on
 * static state that outlives a scene, which is why the fixture resets it before each test.
 */
#include <string>

#include "ProfileTestEngine.h"
#include "engine/core/Input.h"
#include "game/profile/FirstTimeDetection.h"
#include "game/profile/LoadOutSaving.h"
#include "game/profile/Logging.h"
#include "game/profile/ResetPlayerData.h"
#include "game/ui/StaticScript.h"

namespace {

class ConsentCanvasProbe : public eng::Component {};

// FirstTimeDetection is handed the game object rather than this component, so the test counts the
// calls that arrive here.
class RayCastProbe : public eng::Behaviour {
public:
    int calls = 0;
    RayCastProbe() { TT_OP(RayCastProbe, checkRayCast); }
    void checkRayCast() { ++calls; }
};

// Gives each profile field a value other than its reset value, so a field that the reset forgets
// is noticed. Grade 9 is made absent rather than filled, because the reset must turn an absent
// text into an empty one as well.
void fillProgress(Player& p) {
    p.Money = 900;
    p.Cookies = 40;
    p.Paddle = 4;
    p.LessonsUnlocked = 6;
    p.LegendsUnlocked = 3;
    p.RevolverLocked = p.LotusPinkLocked = p.VAVLocked = p.ZIZLocked = p.VUVLocked = 1;
    p.counts = 31;
    p.speed = 2;
    p.rated = 1;
    p.firstTime = 5;
    p.topSpinCounts = p.stepAroundFHCounts = p.dropShotCounts = 10;
    for (int lesson = 1; lesson <= Player::kLessonCount; ++lesson) *p.lessonGrade(lesson) = "A+";
    *p.lessonGrade(9) = std::nullopt;
    p.month = 3;
    p.date = 14;
    p.year = 2024;
    p.claimedTime = 77;
}

}  // namespace

class ProfileBehaviours : public ProfileTestEngine {
protected:
    // savedVariable and the run state of Logging are static and would otherwise carry over from
    // the test before.
    void SetUp() override {
        ProfileTestEngine::SetUp();
        StaticScript::savedVariable = 0;
        Logging::beginRun();
    }
};

TEST_F(ProfileBehaviours, ResetKeyClearsProgressButKeepsTheClaimDate) {
    Player* p = createProfileHolder();
    fillProgress(*p);
    // The progress must be in the file too, or the later check through nextScene would pass
    // without the reset having saved anything.
    ASSERT_TRUE(p->SavedPlayer());
    scene().createGameObject("Reset")->addComponent<ResetPlayerData>();

    engine->runFrames(5);
    EXPECT_EQ(p->Money, 900) << "nothing happens without the key";

    engine->input().keyDown(eng::Key::R);
    engine->runFrames(3);
    engine->input().keyUp(eng::Key::R);
    engine->frame();

    // Live, then as the next scene loads it (which deletes the live holder, so one at a time).
    auto expectCleared = [](Player* seen) {
        for (const PlayerData::Field& f : PlayerData::fields()) {
            SCOPED_TRACE(f.name);
            const std::string name = f.name;
            // Cleared means present but empty; an absent text does not compare equal to it.
            if (f.isText()) EXPECT_EQ(seen->*f.liveText, ProfileText(std::string()));
            else if (name == "Paddle") EXPECT_EQ(seen->Paddle, 1);
            else if (name == "month") EXPECT_EQ(seen->month, 3);
            else if (name == "date") EXPECT_EQ(seen->date, 14);
            else if (name == "year") EXPECT_EQ(seen->year, 2024);
            else if (name == "claimedTime") EXPECT_EQ(seen->claimedTime, 77);
            else EXPECT_EQ(seen->*f.liveInt, 0);
        }
    };
    expectCleared(p);
    expectCleared(nextScene());
}

// A rise needs both a run that has not been counted yet and savedVariable at 0. Over the four
// cases firstTime therefore reads 1, 2, 2, 2.
TEST_F(ProfileBehaviours, LaunchCounterCountsOneStartThatReachesTheMenu) {
    struct Case {
        int savedVariable;
        int callsThisRun;
        int expectedRise;
    };
    const Case cases[] = {
        {0, 1, 1},  // fresh start reaching the menu
        {0, 3, 1},  // the menu calls it again in the same run
        {2, 1, 0},  // back from a match
        {1, 2, 0},  // back from a lesson
    };
    int expected = 0;
    Player* p = createProfileHolder();
    eng::GameObject* menu = scene().createGameObject("Menu");
    menu->addComponent<Logging>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "savedVariable " << c.savedVariable << ", calls " << c.callsThisRun);
        // Stands for a new start of the application, without which the first case would use up the
        // count for those after it.
        Logging::beginRun();
        StaticScript::savedVariable = c.savedVariable;
        for (int i = 0; i < c.callsThisRun; ++i) menu->sendMessage("increaseLogCount");
        expected += c.expectedRise;
        EXPECT_EQ(p->firstTime, expected);
        p = nextScene();  // the saved value is what the next scene loads
        menu = scene().createGameObject("Menu");
        menu->addComponent<Logging>();
        EXPECT_EQ(p->firstTime, expected);
    }
}

TEST_F(ProfileBehaviours, FirstLaunchShowsConsentLaterLaunchesEnableTheMenu) {
    for (int firstTime : {0, 1, 4}) {
        SCOPED_TRACE(firstTime);
        // This holder just writes firstTime to the file. The scene is then reset, so that
        // FirstTimeDetection meets a profile loaded from disk.
        Player* p = nextScene();
        p->firstTime = firstTime;
        ASSERT_TRUE(p->SavedPlayer());
        engine->resetScene("Fixture");
        eng::Log::clear();

        scene().beginBuild();  // as a set-up: the profile holder and the menu together
        createProfileHolder();
        eng::GameObject* consentObject = scene().createGameObject("Consent");
        auto* consent = consentObject->addComponent<ConsentCanvasProbe>();
        // The canvas starts disabled, so finding it enabled shows that FirstTimeDetection did it.
        consent->setEnabled(false);
        auto* rayCast = scene().createGameObject("Hint")->addComponent<RayCastProbe>();
        auto* detection = scene().createGameObject("FirstTime")->addComponent<FirstTimeDetection>();
        detection->consentCanvas = consent;
        detection->enableRayCastObject = &rayCast->gameObject();
        scene().endBuild();
        engine->frame();

        EXPECT_EQ(detection->noLog, firstTime);
        EXPECT_EQ(consent->enabled(), firstTime == 0);
        EXPECT_EQ(eng::Log::contains("First Log In, pop up consent form"), firstTime == 0);
        EXPECT_EQ(rayCast->calls, firstTime > 0 ? 1 : 0);
    }
}

TEST_F(ProfileBehaviours, LoadOutSavingPicksUpWhatWasSavedAfterTheHolderLoaded) {
    Player* p = createProfileHolder();
    // Another writer (a previous scene's late save) changes the file behind the live profile.
    {
        // This second Player lacks the tag that createProfileHolder sets, so it can write the file
        // without becoming the profile holder. The first one keeps its 0 until LoadOutSaving
        // reloads it, which must happen without a frame being run.
        Player* other = scene().createGameObject("Other")->addComponent<Player>();
        other->Money = 321;
        ASSERT_TRUE(other->SavedPlayer());
    }
    EXPECT_EQ(p->Money, 0);
    scene().createGameObject("LoadOut")->addComponent<LoadOutSaving>();
    EXPECT_EQ(p->Money, 321);
}

TEST_F(ProfileBehaviours, BehavioursWithoutProfileHolderLogAndCarryOn) {
    scene().createGameObject("LoadOut")->addComponent<LoadOutSaving>();
    auto* logging = scene().createGameObject("Menu")->addComponent<Logging>();
    logging->increaseLogCount();
    scene().createGameObject("Reset")->addComponent<ResetPlayerData>();
    engine->input().keyDown(eng::Key::R);
    engine->runFrames(3);
    // At least one message for each of the three behaviours.
    EXPECT_GE(eng::Log::count("no profile holder \"Saving\""), 3);
    // A call that finds no profile must not use up the run's single count, so a later call can
    // still be counted.
    EXPECT_FALSE(Logging::countedThisRun());
}
