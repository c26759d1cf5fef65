/*
 * Checks how raw pointer and key events become the state that game code reads. Tests feed events
 * into the engine's Input object, step a frame, and then query the static Input functions, since
 * an event shows up only once a frame has processed it. Phases and key edges last a single frame,
 * so the frame() calls between checks are part of what is tested.
 */
#include "TestEngine.h"

using namespace eng;

namespace {
class Inputs : public EngineTest {
protected:
    Input& in() { return engine->input(); }
    // Index 0 is a place in the list of current touches, not a finger id; finger 3 is read through
    // it below.
    TouchPhase phase0() { return Input::getTouch(0).phase; }
};
}  // namespace

TEST_F(Inputs, TouchPhasesAcrossFrames) {
    in().pointerDown(0, {100, 200});
    engine->frame();
    ASSERT_EQ(Input::getTouchCount(), 1);
    EXPECT_EQ(phase0(), TouchPhase::Began);
    engine->frame();
    EXPECT_EQ(phase0(), TouchPhase::Stationary);
    in().pointerMove(0, {130, 190});
    engine->frame();
    EXPECT_EQ(phase0(), TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::getTouch(0).deltaPosition.x, 30);
    EXPECT_FLOAT_EQ(Input::getTouch(0).deltaPosition.y, -10);
    in().pointerUp(0, {130, 190});
    engine->frame();
    EXPECT_EQ(phase0(), TouchPhase::Ended);
    engine->frame();
    EXPECT_EQ(Input::getTouchCount(), 0);
}

TEST_F(Inputs, APressAndReleaseInOneFrameStillShowsBothPhases) {
    in().pointerDown(3, {10, 10});
    in().pointerUp(3, {12, 10});
    engine->frame();
    ASSERT_EQ(Input::getTouchCount(), 1);
    EXPECT_EQ(phase0(), TouchPhase::Began);
    // The release is held back one frame, so code that polls once per frame still sees Began
    // before Ended.
    engine->frame();
    ASSERT_EQ(Input::getTouchCount(), 1);
    EXPECT_EQ(phase0(), TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
}

TEST_F(Inputs, QuickTapsCountUp) {
    for (int tap = 1; tap <= 2; ++tap) {
        in().pointerDown(0, {50, 50});
        engine->frame();
        EXPECT_EQ(Input::getTouch(0).tapCount, tap);
        in().pointerUp(0, {50, 50});
        engine->frame();
    }
    // A pause of 60 frames breaks the run of taps, so the count restarts at 1.
    engine->runFrames(60);
    in().pointerDown(0, {50, 50});
    engine->frame();
    EXPECT_EQ(Input::getTouch(0).tapCount, 1);
}

TEST_F(Inputs, KeysWentDownOnlyInTheirFrame) {
    in().keyDown(Key::S);
    engine->frame();
    EXPECT_TRUE(Input::getKeyDown(Key::S));
    EXPECT_TRUE(Input::getKey(Key::S));
    engine->frame();
    EXPECT_FALSE(Input::getKeyDown(Key::S));
    EXPECT_TRUE(Input::getKey(Key::S));
    in().keyUp(Key::S);
    engine->frame();
    EXPECT_TRUE(Input::getKeyUp(Key::S));
    EXPECT_FALSE(Input::getKey(Key::S));
}

TEST_F(Inputs, SourcesArePumpedEachFrame) {
    struct Tapper : InputSource {
        int frame = 0;
        void pump(Input& input) override {
            if (++frame == 2) input.pointerDown(1, {5, 5});
        }
    } tapper;
    in().addSource(&tapper);
    engine->frame();
    EXPECT_EQ(Input::getTouchCount(), 0);
    // The source is pumped before touches are worked out, so its press is visible in the same
    // frame.
    engine->frame();
    EXPECT_EQ(Input::getTouchCount(), 1);
    // The engine was given a pointer to a local, so it must let go before tapper leaves scope.
    in().removeSource(&tapper);
}
