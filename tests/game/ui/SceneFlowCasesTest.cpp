// The scene-change variants, fades, back buttons and the settings panel's fades, each in a small
// fixture scene, with the edge cases as tables.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/ui/BackBtnReturn.h"
#include "game/ui/BlackOutManual.h"
#include "game/ui/FPSDisplayer.h"
#include "game/ui/LocalisedText.h"
#include "game/ui/Objectfade.h"
#include "game/ui/SceneChange.h"
#include "game/ui/SceneChange2.h"
#include "game/ui/SceneChange3.h"
#include "game/ui/SceneChangeSimple.h"
#include "game/ui/SceneChangeZen.h"
#include "game/ui/TapToLoadScene.h"
#include "game/ui/SceneLoading.h"
#include "game/ui/StaticScript.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

// Drives the scene-change buttons, back button, fades, frame counter and language lookup through
// small made-up scenes and bare objects. Two registered scenes, one marked as a lesson and one
// plain, let a test tell by the loaded scene's name which rule picked the destination. A load
// asked for by a component runs in a later frame, so tests call LoadScene, step the engine and
// then read the list of loads. Once that load runs, the old scene's objects are gone and their
// pointers must not be used. The tests outside the FlowCases class start their own engine or need
// none.
constexpr const char* kLessonFixture = "Test Lesson Fixture";
constexpr const char* kPlainFixture = "Test Plain Fixture";

/// A fade animator with the fade's parameters and nothing else.
std::shared_ptr<const eng::AnimatorController> fadeParameters() {
    // Built on the first call and shared as const by later ones, so a test cannot alter the
    // controller for another.
    static auto c = [] {
        auto c = std::make_shared<eng::AnimatorController>("FadeParameters");
        c->addInt(animparams::kBlackOutInt).addTrigger(animparams::kBlackOutTrig);
        // One state and no transitions: nothing in the controller can use up the trigger, so a
        // test reads the parameters as the component set them.
        c->addState("Idle");
        c->setEntryState("Idle");
        return std::shared_ptr<const eng::AnimatorController>(c);
    }();
    return c;
}

class FlowCases : public menu_test::MenuScene {
protected:
    // Only the builders are registered here; a scene's objects come into being when a test loads
    // it. The builders capture nothing, so they do not depend on this test object staying alive.
    void SetUp() override {
        MenuScene::SetUp();
        // A lesson-kind scene with a Retry and a Next button, and a plain one.
        eng::SceneRegistry::add(kLessonFixture, [](eng::Scene& s) {
            eng::GameObject* marker = s.createGameObject("What_Scene");
            marker->setTag(tags::kWhatScene);
            // This flag on the tagged marker is what makes the fixture a lesson.
            marker->addComponent<What_Scene_Is_This>()->Practice_Scene = true;
            eng::GameObject* canvas = eng::ui::createCanvas("Results");
            // The two buttons differ only in name, label and tag. Both name the plain scene as
            // their target, so ending up in the lesson again can only come from SceneChange's own
            // rule for Retry.
            for (const char* label : {"Retry", "Next"}) {
                eng::GameObject* b = eng::ui::createElement(std::string("Button") + label, canvas->transform(), {0, 0}, {200, 100});
                b->addComponent<eng::Image>();
                auto* button = b->addComponent<eng::Button>();
                eng::ui::createElement("Text", b->transform())->addComponent<eng::Text>()->text = label;
                auto* change = b->addComponent<SceneChange>();
                change->screenName = kPlainFixture;
                button->onClick.addCall(change, "LoadScene");
                if (std::string(label) == "Next") b->setTag(tags::kButtonNext);
            }
            eng::ui::createEventSystem();
        });
        eng::SceneRegistry::add(kPlainFixture, [](eng::Scene& s) {
            s.createGameObject("Plain");
            // Gives the plain scene an event system, so that the delayed start's check for a
            // missing one shows that the tap took it away.
            eng::ui::createEventSystem();
        });
    }
};

TEST_F(FlowCases, RetryInALessonReloadsItAndNextGoesOn) {
    struct Case {
        const char* button;
        const char* expected;
    };
    for (const Case& c : {Case{"ButtonRetry", kLessonFixture}, Case{"ButtonNext", kPlainFixture}}) {
        SCOPED_TRACE(c.button);
        load(kLessonFixture);
        // Counted after the fixture's own load, so the one extra load expected below belongs to
        // the button.
        const size_t loads = engine->sceneLoads().size();
        engine->frame();
        eng::GameObject* b = object(std::string("Results/") + c.button);
        // The two buttons lie on each other: press the one wanted as a tap on it would.
        b->getComponent<eng::Button>()->press();
        engine->frame();
        ASSERT_EQ(engine->sceneLoads().size(), loads + 1);
        EXPECT_EQ(engine->sceneLoads().back().name, c.expected);
    }
}

// The first part asks destination() and loads nothing, so three variants can be compared under the
// same label and target. The second part lets SceneChangeSimple really load, to see that its
// target is reached.
TEST_F(FlowCases, EachVariantGoesWhereItsRulesSay) {
    struct Case {
        const char* name;
        const char* label;
        const char* expected;
    };
    // In a lesson: "Exit" goes home for SceneChange only; the warm-up's button retries the lesson.
    const Case cases[] = {{"SceneChange", "Exit", scenes::kStartMenu},
                          {"SceneChangeZen", "Exit", kLessonFixture},
                          {"SceneChangeSimple", "Exit", kPlainFixture}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(kLessonFixture);
        // The button, its label and its target are all put together before endBuild, so
        // destination() is asked of a finished object.
        engine->scene().beginBuild();
        eng::GameObject* b = engine->scene().createGameObject("Button");
        engine->scene().createGameObject("Label", &b->transform())->addComponent<eng::Text>()->text = c.label;
        SceneChangeBase* change = nullptr;
        if (std::string(c.name) == "SceneChange") change = b->addComponent<SceneChange>();
        else if (std::string(c.name) == "SceneChangeZen") change = b->addComponent<SceneChangeZen>();
        else change = b->addComponent<SceneChangeSimple>();
        // The plain scene as a result means the variant followed its screenName; another result
        // means one of its rules overrode it.
        change->screenName = kPlainFixture;
        engine->scene().endBuild();
        EXPECT_EQ(change->destination(), c.expected);
    }
    eng::Log::clear();
    load(kPlainFixture);
    auto* simple = engine->scene().createGameObject("Simple")->addComponent<SceneChangeSimple>();
    simple->screenName = kLessonFixture;
    simple->LoadScene();
    EXPECT_TRUE(eng::Log::contains("LoadScene()"));
    engine->frame();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), kLessonFixture);
}

// Tries the two conditions apart and then together: a finger down without the call, the call
// without a finger, and both. Only the last may change the scene.
TEST_F(FlowCases, TapToLoadSceneGoesOnOnlyWithAFingerDownWhenTheSceneAsks) {
    load(kPlainFixture);
    auto* page = engine->scene().createGameObject("Page")->addComponent<TapToLoadScene>();
    page->screenName = kLessonFixture;
    engine->input().pointerDown(kFinger, {100, 100});
    engine->frame();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), kPlainFixture) << "not every frame: only when asked";
    engine->input().pointerUp(kFinger, {100, 100});
    // Lets the release go through, so that the next call finds no finger down.
    engine->frame();
    engine->frame();
    page->callOp("update");
    engine->frame();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), kPlainFixture) << "no finger, no load";
    engine->input().pointerDown(kFinger, {100, 100});
    // The press has to reach the input before update is called; this frame delivers it and must
    // not load anything by itself.
    engine->frame();
    eng::Log::clear();
    page->callOp("update");
    EXPECT_TRUE(eng::Log::contains("Tap"));
    engine->frame();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), kLessonFixture);
}

TEST_F(FlowCases, LessonAndLegendStartsPickTheirSceneAndRememberTheChoice) {
    struct Case {
        int number;
        const char* lesson;  // nullptr: keeps the scene chosen before
        const char* legend;
    };
    // Lessons run from 1 to 9 and opponents to 12, so 12 has a legend but no lesson, while 0 and
    // 13 lie outside both ranges.
    const Case cases[] = {
        {1, scenes::kP1, scenes::kLegendDefaultEasy},  {2, scenes::kPBH, scenes::kLegendOkenEasy},
        {5, scenes::kPFHBH, scenes::kLegendLustroEasy}, {7, scenes::kPStepAroundFH, scenes::kLegendDefault},
        {9, scenes::kPRandom, scenes::kLegendGrolt},   {12, nullptr, scenes::kLegendBrisko},
        {0, nullptr, nullptr},                          {13, nullptr, nullptr},
    };
    engine->resetScene(kPlainFixture);
    auto* lesson = engine->scene().createGameObject("Start")->addComponent<SceneChange2>();
    auto* legend = engine->scene().createGameObject("Legend")->addComponent<SceneChange3>();
    lesson->screenName = "before";
    legend->screenName = "before";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The number is copied into the function because the component keeps it and calls it
        // later, during the frame.
        lesson->lessonNumber = [n = c.number] { return n; };
        legend->opponentNumber = [n = c.number] { return n; };
        // Taken before the frame, since an unknown number keeps the scene of the row before. At 12
        // the lesson stays at the scene chosen for 9, and at 13 the legend stays at the one chosen
        // for 12.
        const std::string lessonBefore = lesson->screenName, legendBefore = legend->screenName;
        engine->frame();
        EXPECT_EQ(lesson->screenName, c.lesson ? c.lesson : lessonBefore);
        EXPECT_EQ(legend->screenName, c.legend ? c.legend : legendBefore);
        // The number itself is taken over even when no scene belongs to it, as with 0, 12 and 13.
        EXPECT_EQ(lesson->PracLessonNo, c.number);
    }
    // Starting lesson 5 or opponent 8 records it for the chooser of the next visit. Both start
    // before the next frame, which replaces the scene (and these objects) once a load runs.
    lesson->lessonNumber = [] { return 5; };
    legend->opponentNumber = [] { return 8; };
    // Gives both components a frame with the new numbers before they are started, as each table
    // row had.
    engine->frame();
    eng::Log::clear();
    lesson->LoadScene();
    EXPECT_EQ(StaticScript::savedLessonsVariable, 5);
    legend->LoadScene();
    EXPECT_EQ(StaticScript::savedLegendsVariable, 8);
}

TEST_F(FlowCases, ADelayedStartFadesAtOnceLoadsLaterAndASecondTapDoesNothing) {
    load(kPlainFixture);
    eng::GameObject* go = engine->scene().createGameObject("StartLesson");
    auto* fade = go->addComponent<eng::Animator>();
    fade->setController(fadeParameters());
    auto* start = go->addComponent<SceneChange2>();
    start->_FadeAnimator = fade;
    // The checks fall at 0.3 and 0.6 seconds after the first tap, on either side of this delay.
    start->loadDelay = 0.5f;
    // The lesson scenes are other engineers' fixtures: a number outside 1..9 keeps this one.
    start->screenName = kLessonFixture;
    start->lessonNumber = [] { return 11; };
    engine->frame();
    const size_t loads = engine->sceneLoads().size();
    start->LoadScene();
    EXPECT_EQ(fade->getInteger(animparams::kBlackOutInt), animparams::kFadeToBlack);
    EXPECT_TRUE(fade->getTriggerSet(animparams::kBlackOutTrig)) << "the fade starts with the tap";
    // Without a current event system no further tap reaches a button while the fade runs.
    EXPECT_EQ(eng::EventSystem::current(), nullptr);
    seconds(0.3);
    // The second tap must not start the delay anew: the load would then come at 0.8 seconds and be
    // missing from the check at 0.6.
    start->LoadScene();
    EXPECT_EQ(engine->sceneLoads().size(), loads);
    seconds(0.3);
    ASSERT_EQ(engine->sceneLoads().size(), loads + 1) << "one load, after 0.5 s";
    EXPECT_EQ(engine->sceneLoads().back().name, kLessonFixture);
    // The number is remembered as given, although 11 picks no lesson scene.
    EXPECT_EQ(StaticScript::savedLessonsVariable, 11);
}

TEST_F(FlowCases, ABackButtonActsOnlyWhileItsCanvasWasAlreadyShown) {
    load(kPlainFixture);
    eng::GameObject* canvas = eng::ui::createCanvas("Menu");
    eng::GameObject* b = eng::ui::createElement("Back", canvas->transform());
    b->addComponent<eng::Image>();
    int presses = 0;
    b->addComponent<eng::Button>()->onClick.addListener([&] { ++presses; });
    b->addComponent<BackBtnReturn>();
    auto* c = canvas->getComponent<eng::Canvas>();
    c->setEnabled(false);
    // A frame with the canvas hidden comes first, so that the key press below falls in the first
    // frame in which it is shown.
    engine->frame();
    // Shown by the same key press (as the pause button shows the pause menu): no press.
    c->setEnabled(true);
    pressEscape();
    EXPECT_EQ(presses, 0);
    // The earlier press ran two frames with the canvas on, so by now it counts as already shown
    // and the key reaches the button.
    pressEscape();
    EXPECT_EQ(presses, 1);
    c->setEnabled(false);
    pressEscape();
    EXPECT_EQ(presses, 1) << "hidden, the key leaves it alone";
}

TEST(FadeSteps, ManualFadeCountsPhysicsSteps) {
    // The returned pointer owns the engine and must live to the end of the test; the reference
    // below is only a shorthand for the running one.
    auto owned = game_test::quietEngine(game_test::freshDataDir("tt-fade"));
    eng::Engine& engine = eng::Engine::get();
    engine.resetScene("Fade");
    eng::GameObject* canvas = eng::ui::createCanvas("Fade");
    auto* img = eng::ui::createElement("Black", canvas->transform())->addComponent<eng::Image>();
    // Starts fully transparent, so the step count below covers the whole fade to black.
    img->color = eng::Color::clear();
    auto* fade = canvas->addComponent<BlackOutManual>();
    fade->_black = img;
    fade->switchOnBlackOut();
    // Counts fixed steps rather than frames, because the fade advances with physics and a frame
    // need not hold exactly one step. The condition is checked between frames, and the limit of
    // 1000 steps ends a fade that never gets there.
    auto stepsUntil = [&](auto done) {
        int steps = 0;
        const uint64_t start = engine.time().fixedStepCount;
        while (!done() && steps < 1000) {
            engine.frame();
            steps = static_cast<int>(engine.time().fixedStepCount - start);
        }
        return steps;
    };
    EXPECT_EQ(stepsUntil([&] { return img->color.a >= 1.0f; }), 50);
    // The value goes on rising after the image is fully black, so the count returned here is of no
    // interest; only the final value is.
    stepsUntil([&] { return fade->_alphaValue >= 256; });
    EXPECT_EQ(fade->_alphaValue, 256) << "stops at 256";
    fade->switchOnReverseBlackOut();
    // The way back starts from 256, well past full black, so the image stays opaque for 231 steps
    // and first lightens on the 232nd. The next check goes on from there: 24 more steps make 256
    // in all, one for each unit of the value.
    EXPECT_EQ(stepsUntil([&] { return img->color.a < 1.0f; }), 232);
    EXPECT_EQ(stepsUntil([&] { return fade->_alphaValue == 0; }), 24);
    EXPECT_EQ(img->color.a, 0.0f);
}

TEST(ObjectFade, TenFramesTakeElevenAndEndExactlyAndZeroFramesChangeNothing) {
    auto owned = game_test::quietEngine(game_test::freshDataDir("tt-objfade"));
    eng::Engine& engine = eng::Engine::get();
    engine.resetScene("Fade");
    eng::GameObject* canvas = eng::ui::createCanvas("Panel");
    eng::GameObject* go = eng::ui::createElement("Button", canvas->transform());
    auto* img = go->addComponent<eng::Image>();
    auto* f = go->addComponent<Objectfade>();
    // A fade over zero frames must not begin at all: the state stays idle and the image opaque,
    // even after a frame has run.
    f->nowfade(1, 0, 0);
    engine.frame();
    EXPECT_EQ(f->objstate, 0);
    EXPECT_EQ(img->color.a, 1.0f);
    f->nowfade(1, 10, 0);
    int frames = 0;
    // A state of 0 means idle, so the count includes the frame in which the fade goes back to it.
    // The limit of 100 keeps a fade that never ends from hanging the test.
    while (f->objstate != 0 && frames < 100) {
        engine.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 12) << "11 frames of alpha, then idle";
    EXPECT_EQ(img->color.a, 0.0f);
    f->nowfadein(2, 10, 0);
    EXPECT_EQ(img->color.a, 0.0f);
    // A fade in shows as the negative of the number passed, here 2, which tells it apart from a
    // fade out.
    EXPECT_EQ(f->objstate, -2);
    // As many frames as the fade out was just measured to need, its idle frame included.
    for (int i = 0; i < 12; ++i) engine.frame();
    EXPECT_EQ(img->color.a, 1.0f);
}

TEST(FrameRate, SixtyFramesASecondShowSixtyTwiceASecond) {
    auto owned = game_test::quietEngine(game_test::freshDataDir("tt-fps"));
    eng::Engine& engine = eng::Engine::get();
    engine.resetScene("Fps");
    eng::GameObject* canvas = eng::ui::createCanvas("Fps");
    auto* text = eng::ui::createElement("Text", canvas->transform())->addComponent<eng::Text>();
    auto* fps = text->gameObject().addComponent<FPSDisplayer>();
    fps->textComponent = text;
    int writes = 0;
    for (int i = 0; i < 60 * 3; ++i) {
        engine.frame();
        // The counter is back at 0 only after a frame that wrote the text, so this counts the
        // writes from outside. Six in 180 frames means one every 30 frames, or every half second
        // at 60 frames a second.
        if (fps->frames == 0) ++writes;  // a write starts the next period
    }
    EXPECT_EQ(text->text, "Frames Per Second: 60");
    EXPECT_EQ(writes, 6);
}

// The lookup needs only the table and a language name, so no engine is started. Traditional and
// Simplified Chinese have separate texts, and a name without a column, such as Italian, falls back
// to English.
TEST(LocalisedTexts, TheLanguageListPicksItsColumnAndAnyOtherNameEnglish) {
    struct Case {
        const char* language;
        const char* expected;
    };
    const Case cases[] = {{"English", "Press anywhere to continue."}, {"Chinese (Traditional)", "按任意位置繼續..."},
                          {"Chinese (Simplified)", "按任意位置继续..."},   {"German", "Drücken Sie irgendwo."},
                          {"Korean", "계속하려면 아무 곳이나 누르세요"},   {"Italian", "Press anywhere to continue."},
                          {"", "Press anywhere to continue."}};
    for (const Case& c : cases) EXPECT_STREQ(localised::pick(localised::kPressAnywhere, c.language), c.expected) << c.language;
}

}  // namespace
