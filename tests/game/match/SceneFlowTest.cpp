/*
 * Covers how the game moves between scenes and what happens as one opens: the static value that
 * survives a scene, the button that picks and loads a destination, the start-up overlay timer and
 * the banner with its countdown. Each test builds only the objects its behaviour looks up by tag,
 * child or reference, then reads the active scene name or the objects' active state. The static
 * value is shared by the whole process, so the fixture clears it before and after each test.
 */
#include <string>

#include "../profile/ProfileTestEngine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/ui/ModifyStaticScriptVariable2.h"
#include "game/ui/SceneChange.h"
#include "game/ui/StaticScript.h"
#include "game/ui/startuptimer.h"

namespace {
constexpr const char* kTarget = "SceneChangeTestTarget";
}

class SceneFlowTest : public ProfileTestEngine {
protected:
    void SetUp() override {
        ProfileTestEngine::SetUp();
        StaticScript::savedVariable = 0;
        // The registry is checked first because it can still hold the name from an earlier test.
        // The builder is empty, as the tests only look at the active scene's name.
        if (!eng::SceneRegistry::has(kTarget)) eng::SceneRegistry::add(kTarget, [](eng::Scene&) {});
    }
    void TearDown() override {
        StaticScript::savedVariable = 0;
        ProfileTestEngine::TearDown();
    }
    // Builds a button in the current scene; a null tag or label leaves that part out. The label is
    // a child object, so its text has to be looked up below the button.
    SceneChange* button(const char* tag, const char* label, const char* screen) {
        eng::GameObject* go = scene().createGameObject("Button");
        if (tag) go->setTag(tag);
        if (label) scene().createGameObject("Label", &go->transform())->addComponent<eng::Text>()->text = label;
        SceneChange* s = go->addComponent<SceneChange>();
        s->screenName = screen;
        return s;
    }
};

TEST_F(SceneFlowTest, TheMatchMarkerRecordsAMatchAndTheValueOutlivesTheScene) {
    scene().createGameObject("Marker")->addComponent<ModifyStaticScriptVariable2>();
    EXPECT_EQ(StaticScript::savedVariable, 2);
    // Resetting destroys the marker, so the value still being 2 shows that it is held outside the
    // scene.
    engine->resetScene("Next");
    EXPECT_EQ(StaticScript::savedVariable, 2);
}

TEST_F(SceneFlowTest, SceneChangeGoesHomeOnExitOrReturnAndRetriesALesson) {
    struct Case {
        const char* name;
        bool practice;
        const char* tag;
        const char* label;
        std::string expected;
    };
    // Exit, Return and the return tag win over the button's own target, inside a lesson or not.
    // Retry in a lesson gives the lesson block, while Next in a lesson still goes to its target.
    const Case cases[] = {
        {"plain", false, nullptr, "Play", kTarget},
        {"exit text", false, nullptr, "Exit", scenes::kStartMenu},
        {"return text", true, nullptr, "Return", scenes::kStartMenu},
        {"return tag", false, tags::kReturn, "Go", scenes::kStartMenu},
        {"retry in a lesson", true, nullptr, "Retry", scenes::kPBlock},
        {"next in a lesson", true, tags::kButtonNext, "Next", kTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lesson block is made the active scene, so the retry case is asked from the very
        // scene it names.
        engine->resetScene(scenes::kPBlock);
        scene().beginBuild();
        auto* marker = scene().createGameObject("Marker");
        marker->setTag(tags::kWhatScene);
        marker->addComponent<What_Scene_Is_This>()->Practice_Scene = c.practice;
        SceneChange* s = button(c.tag, c.label, kTarget);
        scene().endBuild();
        // Only the choice is asked for and nothing is loaded, so the case does not depend on
        // delays.
        EXPECT_EQ(s->destination(), c.expected);
    }
}

TEST_F(SceneFlowTest, SceneChangeLoadsAfterItsDelayAndAnUnknownSceneKeepsTheSceneUsable) {
    auto* events = scene().createGameObject("EventSystem")->addComponent<eng::EventSystem>();
    SceneChange* s = button(nullptr, "Play", kTarget);
    // The checks fall at 0.4 s and about 0.6 s, one on each side of this delay.
    s->loadDelay = 0.5f;
    s->LoadScene();
    EXPECT_FALSE(events->enabled()) << "no second press while the load waits";
    engine->runSeconds(0.4);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Fixture");
    engine->runSeconds(0.2);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), kTarget);

    engine->resetScene("Fixture");
    // The earlier event system went with its scene, so the pointer has to be taken again before it
    // is read.
    events = scene().createGameObject("EventSystem")->addComponent<eng::EventSystem>();
    s = button(nullptr, "Play", "No Such Scene");
    s->LoadScene();
    engine->frame();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Fixture");
    EXPECT_TRUE(eng::Log::contains("No Such Scene"));
    EXPECT_TRUE(events->enabled()) << "the buttons still work";
}

TEST_F(SceneFlowTest, StartupTimerHidesTheOverlaysUntilTheCameraArrives) {
    scene().beginBuild();
    auto* score = scene().createGameObject("Score");
    auto* bar = scene().createGameObject("Bar");
    auto* skip = scene().createGameObject("Skip");
    // Starts off, so finding it on later proves that the timer switched it on.
    skip->setActive(false);
    auto* timer = scene().createGameObject("Timer")->addComponent<startuptimer>();
    timer->_UIitems = {score, bar};
    timer->_skip_Button = skip;
    scene().endBuild();
    // Checked right after the build with no frame in between: the overlays must be hidden before
    // the first frame could show them.
    EXPECT_FALSE(score->activeSelf());
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_TRUE(skip->activeSelf());
    // The overlays return only on this message, which is sent by name to the timer's object; no
    // time has to pass.
    timer->gameObject().sendMessage(messages::kUIitemsOn);
    EXPECT_TRUE(score->activeSelf());
    EXPECT_TRUE(bar->activeSelf());
}

// In the standard match the lesson manager starts itself: banner in and out, 3-2-1 of one real
// second each, then the launcher object.
TEST_F(SceneFlowTest, StandardMatchBannerAndCountdownThenTheLauncher) {
    engine->resetScene(scenes::kStandardMatch);
    scene().beginBuild();
    auto* banner = scene().createGameObject("Banner");
    // The three positions share y and z, so the banner travels along x only: from -800 through 960
    // to 2800.
    banner->transform().setPosition({-800.0f, 540.0f, 0.0f});
    auto* centre = scene().createGameObject("Centre");
    centre->transform().setPosition({960.0f, 540.0f, 0.0f});
    auto* end = scene().createGameObject("End");
    end->transform().setPosition({2800.0f, 540.0f, 0.0f});
    eng::GameObject* digits[3];
    for (auto*& d : digits) {
        d = scene().createGameObject("Digit");
        d->setActive(false);
    }
    auto* launcher = scene().createGameObject("BallLaunchEmptyAI");
    launcher->setActive(false);
    auto* m = scene().createGameObject("Manager")->addComponent<Empty_Start_Prac_Manager>();
    m->pracStartCanvasImage = banner;
    m->CenterPos = centre;
    m->BannerEndPos = end;
    m->_Three = digits[0];
    m->_Two = digits[1];
    m->_One = digits[2];
    m->BallLaunchEmptyAI = launcher;
    scene().endBuild();

    // Which of three, two, one, launcher is showing, frame by frame, until the launcher.
    int firstFrame[4] = {-1, -1, -1, -1};
    // Counted in frames, because a digit's time on screen is checked as a number of frames further
    // down.
    int framesShown[3] = {0, 0, 0};
    bool reachedCentre = false;
    // Stops at the launcher's first frame, or after 600 frames, about ten seconds, so that a
    // sequence that never ends fails instead of hanging.
    for (int f = 0; f < 60 * 10 && firstFrame[3] < 0; ++f) {
        engine->frame();
        // The banner moves in steps and may not land on the exact centre, so anything within one
        // unit counts. The flag stays set once the banner has moved on.
        if (eng::Vec3::distance(banner->transform().position(), centre->transform().position()) < 1.0f) reachedCentre = true;
        for (int i = 0; i < 3; ++i)
            if (digits[i]->activeSelf()) {
                ++framesShown[i];
                // Keeps only the first sighting; -1 means not seen yet.
                if (firstFrame[i] < 0) firstFrame[i] = f;
            }
        if (launcher->activeSelf()) firstFrame[3] = f;
    }
    EXPECT_TRUE(reachedCentre);
    EXPECT_FALSE(banner->activeSelf());
    // Stops the test here, because the order checks below mean nothing while this entry is still
    // -1.
    ASSERT_GE(firstFrame[3], 0) << "the launcher is never activated";
    EXPECT_LT(firstFrame[0], firstFrame[1]);
    EXPECT_LT(firstFrame[1], firstFrame[2]);
    EXPECT_LT(firstFrame[2], firstFrame[3]);
    // One second is about 60 frames, with two frames of slack for the switch at either end. Index
    // 0 is the digit three, hence 3 - i in the message.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(framesShown[i], 60, 2) << "digit " << 3 - i;
    EXPECT_FALSE(m->canAnimateCanvas);
}
