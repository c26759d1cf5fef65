/*
 * Checks when each kind of wait lets a coroutine go on, in what order, and what ends one early. A
 * behaviour holds small coroutine bodies that push numbers into one shared vector; the tests start
 * them, step the engine by whole frames and compare the vector, which therefore records both the
 * order and the number of resumptions.
 */
#include <vector>

#include "TestEngine.h"

using namespace eng;

namespace {

class Runner : public Behaviour {
public:
    // The bodies push different numbers, such as 1 and 2 around the game-time wait and 10 + i per
    // frame, so the content tells which one ran.
    std::vector<int> marks;
    bool flag = false;

    Routine GameWait(float s) {
        marks.push_back(1);
        co_await waitSeconds(s);
        marks.push_back(2);
    }
    Routine RealWait(float s) {
        co_await waitRealtime(s);
        marks.push_back(3);
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            marks.push_back(10 + i);
        }
    }
    Routine Until() {
        co_await waitUntil([this] { return flag; });
        marks.push_back(4);
    }
    Routine Fixed() {
        co_await waitFixedStep();
        marks.push_back(5);
    }
    Routine Parent(RoutineId child) {
        co_await waitFor(child);
        marks.push_back(6);
    }
    Routine DeactivateSelf() {
        co_await nextFrame();
        gameObject().setActive(false);  // stops this very routine
        marks.push_back(7);             // still finishes the current step
        co_await nextFrame();
        marks.push_back(8);
    }
};

class Routines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = scene().createGameObject("Runner")->addComponent<Runner>();
    }
    Runner* runner = nullptr;
};

}  // namespace

TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeNextFrame) {
    runner->startRoutine(runner->Frames(3));
    EXPECT_TRUE(runner->marks.empty());
    engine->frame();
    EXPECT_EQ(runner->marks, (std::vector<int>{10}));
    // Two of the five frames finish the loop; the others show that a finished routine is dropped
    // and adds nothing.
    engine->runFrames(5);
    EXPECT_EQ(runner->marks, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(scene().routineCount(), 0u);
}

TEST_F(Routines, GameTimeWaitsHoldWhilePausedRealTimeWaitsDoNot) {
    runner->startRoutine(runner->GameWait(0.5f));
    runner->startRoutine(runner->RealWait(0.5f));
    EXPECT_EQ(runner->marks, (std::vector<int>{1}));
    Time::setTimeScale(0.0f);
    // At 1/60 s a frame, 40 frames are 0.67 s of real time, enough for the 0.5 s real wait, while
    // game time stands still; the 31 frames later give it 0.52 s.
    engine->runFrames(40);
    EXPECT_EQ(runner->marks, (std::vector<int>{1, 3}));
    Time::setTimeScale(1.0f);
    engine->runFrames(31);
    EXPECT_EQ(runner->marks, (std::vector<int>{1, 3, 2}));
}

TEST_F(Routines, UntilFixedStepAndWaitingForAnother) {
    RoutineId child = runner->startRoutine(runner->Frames(2));
    runner->startRoutine(runner->Parent(child));
    runner->startRoutine(runner->Until());
    runner->startRoutine(runner->Fixed());
    engine->runFrames(2);  // the second frame holds the first fixed step; the child ends in it
    // The fixed step comes before the frame's own resumptions (5 before 11), and the parent goes
    // on in the same frame its child ends (6 right after 11).
    EXPECT_EQ(runner->marks, (std::vector<int>{10, 5, 11, 6}));
    runner->flag = true;
    engine->frame();
    EXPECT_EQ(runner->marks.back(), 4);
}

TEST_F(Routines, StopOnDeactivationAndDestroyButNotOnDisable) {
    runner->startRoutine(runner->Frames(10));
    runner->setEnabled(false);
    engine->runFrames(2);
    EXPECT_EQ(runner->marks.size(), 2u);  // disabling does not stop it
    runner->gameObject().setActive(false);
    engine->runFrames(3);
    EXPECT_EQ(runner->marks.size(), 2u);
    EXPECT_EQ(scene().routineCount(), 0u);
    // An inactive object cannot start one.
    EXPECT_FALSE(runner->startRoutine(runner->Frames(1)));
    EXPECT_TRUE(Log::contains("is inactive"));

    runner->gameObject().setActive(true);
    runner->startRoutine(runner->Frames(10));
    destroy(&runner->gameObject());
    engine->runFrames(3);  // the frame of the destroy may still resume it once
    EXPECT_EQ(scene().routineCount(), 0u);
}

TEST_F(Routines, ARoutineThatDeactivatesItsObjectStopsSafely) {
    runner->startRoutine(runner->DeactivateSelf());
    engine->runFrames(3);
    // 7 is pushed after the object went inactive, so the coroutine has to stay alive until it next
    // suspends; 8 would need a resumption that no longer comes.
    EXPECT_EQ(runner->marks, (std::vector<int>{7}));
    EXPECT_EQ(scene().routineCount(), 0u);
}

TEST_F(Routines, StopRoutineById) {
    RoutineId a = runner->startRoutine(runner->Frames(5));
    runner->startRoutine(runner->GameWait(0.05f));
    // Stopped before any frame, so 10 is never pushed; five frames, 0.083 s, cover the other
    // routine's 0.05 s.
    runner->stopRoutine(a);
    engine->runFrames(5);
    EXPECT_EQ(runner->marks, (std::vector<int>{1, 2}));
}
