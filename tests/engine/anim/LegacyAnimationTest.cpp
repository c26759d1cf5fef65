// Legacy clips by name, and sprite flip-books driven by time.
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Ui.h"

using namespace eng;

namespace {

// The clips in this fixture fire events by the string "SpinHit"; hits is how a test sees that they
// arrived.
class SpinCounter : public Behaviour {
public:
    SpinCounter() { TT_OP(SpinCounter, SpinHit); }
    void SpinHit() { ++hits; }
    int hits = 0;
};

// Both clips last 0.5 s, or 30 frames at 60 frames per second: SidespinServe runs once with one
// event, and Wobble loops with one event per pass.
class LegacyAnimations : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = scene().createGameObject("Bat");
        counter = obj->addComponent<SpinCounter>();
        anim = obj->addComponent<Animation>();
        auto serve = std::make_shared<AnimationClip>("SidespinServe");
        // Turns evenly from 0 to 90 degrees in 0.5 s, which is 3 degrees a frame.
        serve->addEulerCurve("", {{0, {0, 0, 0}}, {0.5f, {0, 90, 0}}});
        serve->addEvent(0.25f, "SpinHit");
        auto wobble = std::make_shared<AnimationClip>("Wobble");
        wobble->setLoop(true);
        // The first and last keys hold the same scale, so the loop restarts without a jump.
        wobble->addCurve("", AnimChannel::ScaleY, {{0, 1}, {0.25f, 2}, {0.5f, 1}});
        wobble->addEvent(0.1f, "SpinHit");
        anim->addClip(serve);
        anim->addClip(wobble);
    }
    GameObject* obj = nullptr;
    SpinCounter* counter = nullptr;
    Animation* anim = nullptr;
};

TEST_F(LegacyAnimations, PlayByNameRunsToTheEndThenStops) {
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->play("SidespinServe"));
    EXPECT_TRUE(anim->isPlaying("SidespinServe"));
    // 15 frames are 0.25 s, half the clip, hence 45 degrees. The margin of 0.5 is well under the 3
    // degrees of one frame, so being a frame early or late would fail.
    engine->runFrames(15);
    EXPECT_NEAR(obj->transform().localEulerAngles().y, 45.0f, 0.5f);
    engine->runFrames(20);
    EXPECT_FALSE(anim->isPlaying()) << "a clip played once stops at its end";
    EXPECT_NEAR(obj->transform().localEulerAngles().y, 90.0f, 0.01f) << "after writing its last pose";
    // The event time of 0.25 s falls on the boundary after frame 15. A count of one shows that the
    // frames on either side of it do not both fire it.
    EXPECT_EQ(counter->hits, 1);
    // Cleared first, so the message found below must come from this failed play().
    Log::clear();
    EXPECT_FALSE(anim->play("NoSuchClip"));
    EXPECT_TRUE(Log::contains("no clip 'NoSuchClip'"));
}

TEST_F(LegacyAnimations, LoopingClipRepeatsEventsAndStopHolds) {
    anim->play("Wobble");
    engine->runFrames(60);  // two loops of 0.5 s
    // The events fall at 0.1 s and 0.6 s, one in each pass.
    EXPECT_EQ(counter->hits, 2);
    EXPECT_TRUE(anim->isPlaying());
    anim->stop();
    // Read after stop(), so this checks that later frames no longer write the curve, not what
    // stop() itself does to the pose.
    float y = obj->transform().localScale().y;
    engine->runFrames(10);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(obj->transform().localScale().y, y);
}

TEST_F(LegacyAnimations, CrossFadeHandsOver) {
    anim->play("Wobble");
    engine->runFrames(5);
    anim->crossFade("SidespinServe", 0.2f);
    // One frame into a fade of 12 frames, both clips count as playing.
    engine->frame();
    EXPECT_TRUE(anim->isPlaying("Wobble"));
    EXPECT_TRUE(anim->isPlaying("SidespinServe"));
    // 16 frames, about 0.27 s, have now passed since crossFade(): longer than the 0.2 s fade, yet
    // shorter than the 0.5 s serve, so just the new clip is left.
    engine->runFrames(15);
    EXPECT_FALSE(anim->isPlaying("Wobble"));
    EXPECT_TRUE(anim->isPlaying("SidespinServe"));
}

// Eight frames at 12 frames per second: the sprite shown follows time.
class FlipBooks : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int i = 0; i < 8; ++i) frames.push_back(Sprite::create("Sprites/Fire" + std::to_string(i), 64, 64));
        GameObject* canvas = ui::createCanvas("Canvas");
        fire = ui::createElement("Fire", canvas->transform());
        image = fire->addComponent<Image>();
        clip = std::make_shared<AnimationClip>("FireLoop");
        std::vector<SpriteKey> keys;
        // The keys hold addresses of elements in frames, so that vector is filled completely
        // beforehand. Growing it later would move the sprites and leave the keys pointing at freed
        // memory.
        for (int i = 0; i < 8; ++i) keys.push_back({static_cast<float>(i) / 12.0f, &frames[static_cast<size_t>(i)]});
        clip->addSpriteCurve("", keys);
        // The last key sits at 7/12 s. The explicit length gives the eighth sprite its own 1/12 s
        // before the loop starts over.
        clip->setLength(8.0f / 12.0f);
        clip->setLoop(true);
    }
    // Compares addresses, not names, and gives -1 when the image shows none of the book's sprites.
    int shownFrame() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (image->sprite == &frames[i]) return static_cast<int>(i);
        return -1;
    }
    std::vector<Sprite> frames;
    GameObject* fire = nullptr;
    Image* image = nullptr;
    std::shared_ptr<AnimationClip> clip;
};

TEST_F(FlipBooks, SpriteFollowsTimeAndLoops) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Burn", clip);
    fire->addComponent<Animator>()->setController(c);
    // 60 frames per second: frame k of the book shows from 5k game frames on (checked mid-frame).
    struct Check { int gameFrames; int expected; };
    int run = 0;
    // The frame counts are totals from the start, so run turns them into the frames still to go.
    // Frame 38 is 38 / 5 = sprite 7; frame 43 is 3 frames into the second pass, so sprite 0 again.
    for (Check k : {Check{2, 0}, Check{7, 1}, Check{12, 2}, Check{38, 7}, Check{43, 0}, Check{48, 1}}) {
        engine->runFrames(k.gameFrames - run);
        run = k.gameFrames;
        EXPECT_EQ(shownFrame(), k.expected) << "after " << k.gameFrames << " frames";
    }
    // Game time paused: a normal animator holds, an unscaled one keeps flipping.
    Time::setTimeScale(0);
    int held = shownFrame();
    engine->runFrames(10);
    EXPECT_EQ(shownFrame(), held);
    fire->getComponent<Animator>()->updateMode = AnimatorUpdateMode::UnscaledTime;
    engine->runFrames(10);
    // Ten frames move the book on by two sprites. With eight in the loop it cannot have come round
    // to the held one.
    EXPECT_NE(shownFrame(), held);
    Time::setTimeScale(1);
}

}  // namespace
