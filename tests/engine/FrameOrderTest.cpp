/*
 * Checks the per-frame loop: which hooks run, in what order and against which clock. A Tracer
 * appends a word to a shared list from its hooks, and the fixture points gTrace at its own vector,
 * so a test steps the engine and then compares that list or the Tracer's counters. Frames last
 * 1/60 s, which turns frame counts into game time, except in the test that swaps in an engine with
 * a hand-set clock.
 */
#include <string>
#include <vector>

#include "TestEngine.h"

using namespace eng;

namespace {

std::vector<std::string>* gTrace = nullptr;

class Tracer : public Behaviour {
public:
    int fixedCalls = 0, updates = 0, lates = 0;
    float fixedDelta = 0;
    // Makes Delayed reachable by the string passed to invoke; a name with no such entry is
    // refused.
    Tracer() { TT_OP(Tracer, Delayed); }
    void start() override { trace("start"); }
    void fixedUpdate() override {
        ++fixedCalls;
        fixedDelta = Time::deltaTime();
        trace("fixed");
    }
    void update() override {
        ++updates;
        trace("update");
    }
    void lateUpdate() override {
        ++lates;
        trace("late");
    }
    void Delayed() { trace("delayed"); }
    void trace(const char* s) {
        if (gTrace) gTrace->push_back(s);
    }
};

class FrameOrder : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gTrace = &trace;
        tracer = scene().createGameObject("Tracer")->addComponent<Tracer>();
    }
    void TearDown() override {
        // Cleared before the engine goes down, so a hook that fires during teardown records
        // nothing.
        gTrace = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> trace;
    Tracer* tracer = nullptr;
};

}  // namespace

TEST_F(FrameOrder, HooksRunInTheDocumentedOrder) {
    tracer->invoke("Delayed", 0.0f);
    engine->frame();  // 1/60 s: not yet a whole fixed step
    EXPECT_EQ((std::vector<std::string>{"start", "update", "delayed", "late"}), trace);
    trace.clear();
    engine->frame();  // 2/60 s: one fixed step, before update
    EXPECT_EQ((std::vector<std::string>{"fixed", "update", "late"}), trace);
    EXPECT_FLOAT_EQ(tracer->fixedDelta, 0.02f);  // deltaTime reads the fixed step inside it
}

TEST_F(FrameOrder, FixedStepsFollowGameTimeAtEachTimeScale) {
    // At scale 1 the 60 frames make 1 s of game time, and 1 / 0.02 gives 50 steps; scale 0.5
    // halves that to 25.
    struct Case {
        float scale;
        int expectedFixed;  // over 60 frames of 1/60 s
    } cases[] = {{1.0f, 50}, {0.5f, 25}, {0.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        engine->frame();  // let start run
        Time::setTimeScale(c.scale);
        tracer->fixedCalls = 0;
        tracer->updates = 0;
        float before = Time::time();
        engine->runFrames(60);
        // Time left over from earlier frames can shift the count by one step, hence the tolerance.
        EXPECT_NEAR(tracer->fixedCalls, c.expectedFixed, 1);
        EXPECT_EQ(tracer->updates, 60);  // frames go on when paused
        EXPECT_NEAR(Time::time() - before, c.scale, 1e-3f);
        Time::setTimeScale(1.0f);
    }
}

TEST_F(FrameOrder, DeltaTimeIsCappedAndScaled) {
    EngineConfig cfg;
    cfg.fixedFrameDelta = 0.0;
    // Assigning without this reset would build the new engine while the old one was still alive.
    engine.reset();
    engine = std::make_unique<Engine>(cfg);
    double now = 0;
    engine->setClock([&] { return now; });
    engine->frame();
    now += 2.0;  // a long hitch
    engine->frame();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    Time::setTimeScale(0.5f);
    now += 0.1;
    engine->frame();
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
}

TEST_F(FrameOrder, DelayedCallsWaitInGameTimeAndHoldWhilePaused) {
    engine->frame();
    tracer->invoke("Delayed", 0.5f);
    Time::setTimeScale(0.0f);
    engine->runFrames(120);
    EXPECT_TRUE(tracer->isInvoking("Delayed"));
    Time::setTimeScale(1.0f);
    trace.clear();
    // 29 frames reach 0.483 s and two more reach 0.517 s, so neither check lands on the 0.5 s due
    // time, where rounding could decide.
    engine->runFrames(29);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "delayed"), 0);
    engine->runFrames(2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "delayed"), 1);
    EXPECT_FALSE(tracer->isInvoking("Delayed"));
}

TEST_F(FrameOrder, DelayedCallsRunWhileDisabledAndRepeat) {
    engine->frame();
    tracer->invokeRepeating("Delayed", 0.1f, 0.1f);
    tracer->setEnabled(false);
    trace.clear();
    engine->runFrames(31);  // 0.516 s
    // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 s; the sixth call would come at 0.6 s.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "delayed"), 5);
    tracer->cancelInvoke("Delayed");
    engine->runFrames(30);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "delayed"), 5);
    // An unknown operation is refused with a log line instead of failing later.
    tracer->invoke("NoSuchOp", 0.1f);
    EXPECT_TRUE(Log::contains("no operation \"NoSuchOp\""));
}

TEST_F(FrameOrder, DelayedCallsDieWithTheirObject) {
    engine->frame();
    tracer->invoke("Delayed", 0.1f);
    destroy(&tracer->gameObject());
    trace.clear();
    // 20 frames make 0.33 s, well past the 0.1 s at which the call was due.
    engine->runFrames(20);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "delayed"), 0);
}
