// State machine: entry state, trigger transitions, normalized time, events, cross-fades.
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Ui.h"

using namespace eng;

namespace {

class EventCounter : public Behaviour {
public:
    // Clip events find these methods by name, so the names registered here must match those given
    // to addEvent.
    EventCounter() {
        TT_OP(EventCounter, ZoomDone);
        op("Mark", &EventCounter::Mark);
    }
    void ZoomDone() { ++zoomDone; }
    void Mark(int v) { marks.push_back(v); }
    int zoomDone = 0;
    std::vector<int> marks;
};

// "Idle" (entry, empty) --Go--> "Zoom" (1 s, x 0 -> 10, event at the end) --exit time--> "Out".
std::shared_ptr<AnimatorController> zoomController(float fade = 0.0f) {
    auto zoom = std::make_shared<AnimationClip>("Zoom");
    // Keys are time and value: x rises by 10 per second, so 0.2 s gives 2.
    zoom->addCurve("", AnimChannel::PositionX, {{0, 0}, {1, 10}});
    zoom->addEvent(1.0f, "ZoomDone");
    auto out = std::make_shared<AnimationClip>("Out");
    // A constant -5 lies outside Zoom's 0 to 10, so x alone tells which clip is driving.
    out->addCurve("", AnimChannel::PositionX, {{0, -5}, {1, -5}});
    auto c = std::make_shared<AnimatorController>("Zoomer");
    // Only Go is used by a transition; the other three are there for the parameter test.
    c->addTrigger("Go").addInt("Mode").addBool("Held").addFloat("Speed");
    c->addState("Idle");
    // Exit time counts in clip lengths: with a 1 s clip, 1.5 leaves half a second in which the
    // clip has ended but the state still runs.
    c->addState("Zoom", zoom).addTransition("Out").withExitTime(1.5f);
    c->addState("Out", out);
    c->findState("Idle")->addTransition("Zoom").when(ConditionMode::If, "Go").withDuration(fade);
    return c;
}

class Animators : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = scene().createGameObject("Zoomer");
        counter = obj->addComponent<EventCounter>();
        anim = obj->addComponent<Animator>();
        // Uses the default fade of 0, so the state changes within one frame; the blending test
        // sets its own controller.
        anim->setController(zoomController());
    }
    GameObject* obj = nullptr;
    EventCounter* counter = nullptr;
    Animator* anim = nullptr;
};

TEST_F(Animators, EntryToStateOnTriggerThenNormalizedTimePassesOneAndEventFiresOnce) {
    EXPECT_TRUE(anim->isName("Idle"));
    engine->runFrames(10);
    EXPECT_TRUE(anim->isName("Idle")) << "no trigger, no transition";
    anim->setTrigger("Go");
    engine->frame();
    EXPECT_TRUE(anim->isName("Zoom"));
    EXPECT_FALSE(anim->getTriggerSet("Go")) << "the transition consumed the trigger";

    float lastNorm = 0;
    int framesPastOne = 0;
    // The exit is due after about 90 frames; the limit of 200 makes a missing transition fail the
    // checks below instead of looping forever.
    for (int i = 0; i < 200 && anim->isName("Zoom"); ++i) {
        engine->frame();
        // The frame just run may have left Zoom, and then the time and position would be those of
        // Out.
        if (!anim->isName("Zoom")) break;
        float n = anim->currentStateInfo().normalizedTime;
        EXPECT_GE(n, lastNorm);
        lastNorm = n;
        if (n > 1.0f) {
            ++framesPastOne;
            EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 10.0f) << "a finished clip holds its last pose";
        }
    }
    EXPECT_GT(framesPastOne, 0) << "normalized time passes 1 at the end of the clip";
    EXPECT_EQ(counter->zoomDone, 1) << "the end event fires once, not every frame after";
    EXPECT_TRUE(anim->isName("Out")) << "the exit-time transition left at 1.5";
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, -5.0f);
    // Half a second more, to show that leaving the state does not fire the event again.
    engine->runFrames(30);
    EXPECT_EQ(counter->zoomDone, 1);
}

TEST_F(Animators, ParametersOfTheWrongKindAreRejectedAndLogged) {
    anim->setInteger("Mode", 3);
    anim->setBool("Held", true);
    anim->setFloat("Speed", 2.5f);
    EXPECT_EQ(anim->getInteger("Mode"), 3);
    EXPECT_TRUE(anim->getBool("Held"));
    EXPECT_FLOAT_EQ(anim->getFloat("Speed"), 2.5f);
    Log::clear();
    // Three refusals, one log line each: an integer for a bool, a name that does not exist and a
    // value that is not a number. The earlier values must stay.
    anim->setInteger("Held", 7);
    anim->setTrigger("Missing");
    anim->setFloat("Speed", std::nanf(""));
    EXPECT_TRUE(anim->getBool("Held"));
    EXPECT_FLOAT_EQ(anim->getFloat("Speed"), 2.5f);
    EXPECT_EQ(Log::count("Animator on 'Zoomer'"), 3);
}

TEST_F(Animators, CrossFadeBlendsAndReportsTransition) {
    anim->setController(zoomController(0.5f));
    engine->frame();  // entry at x = 0
    // Idle has no clip that would write the position, so 100 stays as the pose the fade starts
    // from.
    obj->transform().setLocalPosition({100, 0, 0});
    anim->setTrigger("Go");
    engine->frame();
    // During the fade the old state is still the current one and the target is reported as the
    // next.
    EXPECT_TRUE(anim->isInTransition());
    EXPECT_TRUE(anim->nextStateInfo().isName("Zoom"));
    EXPECT_TRUE(anim->isName("Idle"));
    engine->runFrames(12);  // 0.2 s into the 0.5 s fade
    float x = obj->transform().localPosition().x;
    // 0.6 x 100 (the pose before) + 0.4 x Zoom's x at 0.2 s (2).
    EXPECT_NEAR(x, 60.8f, 0.5f) << "a linear blend from the pose before, not a jump";
    // 42 frames make 0.7 s: past the fade, but well before Zoom's exit at 1.5.
    engine->runFrames(30);
    EXPECT_FALSE(anim->isInTransition());
    EXPECT_TRUE(anim->isName("Zoom"));
}

TEST_F(Animators, IntegerConditionsAnyStateAndRestartOnReEnable) {
    auto c = std::make_shared<AnimatorController>("Fade");
    c->addInt("BlackOutInt").addTrigger("BlackOutTrig");
    c->addState("Clear");
    c->addState("ToBlack");
    c->addState("FromBlack");
    // Both transitions wait for the same trigger and the integer picks between them: 2 leads to
    // ToBlack and 1 to FromBlack. All conditions of a transition have to hold.
    c->addAnyStateTransition("ToBlack").when(ConditionMode::If, "BlackOutTrig").when(ConditionMode::Equals, "BlackOutInt", 2);
    c->addAnyStateTransition("FromBlack").when(ConditionMode::If, "BlackOutTrig").when(ConditionMode::Equals, "BlackOutInt", 1);
    anim->setController(c);
    struct Step { int value; const char* expected; };
    // The steps start from Clear, ToBlack and FromBlack in turn, so the transitions are taken from
    // three different states.
    for (Step s : {Step{2, "ToBlack"}, Step{1, "FromBlack"}, Step{2, "ToBlack"}}) {
        anim->setInteger("BlackOutInt", s.value);
        anim->setTrigger("BlackOutTrig");
        engine->frame();
        EXPECT_TRUE(anim->isName(s.expected)) << s.expected;
    }
    anim->setEnabled(false);
    engine->frame();
    anim->setEnabled(true);
    // No frame runs between enabling and this check, so the restart has to happen inside
    // setEnabled.
    EXPECT_TRUE(anim->isName("Clear")) << "re-enabled animators restart in the entry state";
    EXPECT_EQ(anim->getInteger("BlackOutInt"), 2) << "parameters survive";
}

TEST_F(Animators, CurvesDriveChildrenColourActiveAndNamedProperties) {
    GameObject* canvas = ui::createCanvas("Canvas");
    GameObject* label = ui::createElement("Label", canvas->transform());
    auto* text = label->addComponent<Text>();
    GameObject* badge = ui::createElement("Badge", label->transform());
    // Curve paths start at the animator's object, so the label has to sit below it for "Label" and
    // "Label/Badge" to be found.
    label->transform().setParent(&obj->transform(), false);
    float fov = 64;
    AnimatedProperties::registerFloat(
        AnimatedProperties::kFieldOfView, [&](GameObject&, float v) { fov = v; }, [&](GameObject&) { return fov; });

    auto clip = std::make_shared<AnimationClip>("Show");
    clip->addAlphaCurve("Label", {{0, 0}, {1, 1}});
    clip->addActiveCurve("Label/Badge", {{0, false}, {0.5f, true}});
    clip->addFieldOfViewCurve("", {{0, 64}, {1, 47}});
    clip->addEvent(0.0f, "Mark", 1);
    auto c = std::make_shared<AnimatorController>();
    c->addState("Show", clip);
    anim->setController(c);
    // A quarter of the way, alpha is 0.25, the badge is still before its switch at 0.5 s and the
    // field of view is 64 - 4.25 = 59.75. The tolerances allow for one frame.
    engine->runFrames(15);  // 0.25 s
    EXPECT_NEAR(text->color.a, 0.25f, 0.02f);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_NEAR(fov, 64 - 17 * 0.25f, 0.4f);
    // 75 frames in all, 1.25 s, so each curve now holds its last key.
    engine->runFrames(60);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FLOAT_EQ(fov, 47.0f);
    EXPECT_EQ(counter->marks, (std::vector<int>{1})) << "an event at time 0 fires on entry with its argument";
}

TEST_F(Animators, ControllerProblemsAreLoggedNotFatal) {
    auto c = std::make_shared<AnimatorController>("Broken");
    c->addBool("Flag");
    c->addState("A").addTransition("Nowhere").when(ConditionMode::If, "Flag");
    c->findState("A")->addTransition("A").when(ConditionMode::Greater, "Flag", 1);
    Log::clear();
    // Problems are reported when the controller is set, before any transition is tried.
    anim->setController(c);
    EXPECT_TRUE(Log::contains("unknown state 'Nowhere'"));
    EXPECT_TRUE(Log::contains("does not fit the type of 'Flag'"));
    // Flag now meets the condition of the first transition, whose target does not exist; the
    // animator has to stay in A.
    anim->setBool("Flag", true);
    engine->runFrames(5);
    EXPECT_TRUE(anim->isName("A"));
    anim->play("Missing");
    EXPECT_TRUE(Log::contains("play of unknown state 'Missing'"));
}

}  // namespace
