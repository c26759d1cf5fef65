/*
 * Plays generated tones through an AudioSource into a null output, and compares what the source
 * reports with the voices that output holds. The fixture installs the output first, then builds a
 * camera with the listener and a speaker with the source. A typical test sets a clip, calls
 * play(), runs frames at 60 per second and then checks isPlaying() and time() against liveCount()
 * and the voice state. Sound time advances with the frames run, whatever the game's time scale, so
 * no test waits in real time.
 */
#include <cmath>

#include "TestEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

using namespace eng;

namespace {
constexpr int kRate = 8000;

// Builds seconds * 8000 samples of a sine with a peak of 0.5; half a second gives 4000 samples.
std::shared_ptr<AudioClip> toneClip(float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    return AudioClip::createFromFloats("Tone", std::move(s), kRate);
}

class Audio : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto out = std::make_unique<NullAudioOutput>();
        // The raw pointer is taken before the move, because out is empty afterwards. The module
        // owns the output from then on and the fixture just looks at it.
        output = out.get();
        AudioModule::get().setOutput(std::move(out));
        GameObject* cam = createGameObject("Camera");
        cam->addComponent<AudioListener>();
        obj = createGameObject("Speaker");
        source = obj->addComponent<AudioSource>();
        // Keeps the source quiet until a test calls play() or turns the flag back on.
        source->setPlayOnAwake(false);
    }
    // Rounds to whole frames instead of truncating: 0.6 - 0.4 comes out slightly below 0.2 in a
    // double, and truncation would run 11 frames where 12 are meant.
    void runSeconds(double s) { engine->runFrames(static_cast<int>(std::lround(s * 60.0))); }

    NullAudioOutput* output = nullptr;
    GameObject* obj = nullptr;
    AudioSource* source = nullptr;
};

// Times are seconds since play(). For a looping case stoppedAt is just a later moment at which the
// sound must still be running.
struct EndCase {
    const char* name;
    float clipSeconds, pitch;
    bool loop;
    double stillPlayingAt, stoppedAt;
};

class AudioEnd : public Audio, public ::testing::WithParamInterface<EndCase> {};
}  // namespace

TEST_P(AudioEnd, IsPlayingEndsWhenTheClipWouldEnd) {
    const EndCase& c = GetParam();
    source->setClip(toneClip(c.clipSeconds));
    source->setPitch(c.pitch);
    source->setLoop(c.loop);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(output->liveCount(), 1);
    runSeconds(c.stillPlayingAt);
    EXPECT_TRUE(source->isPlaying());
    // The second run covers just the difference, since the first has already used stillPlayingAt.
    runSeconds(c.stoppedAt - c.stillPlayingAt);
    EXPECT_EQ(source->isPlaying(), c.loop);
    // The output's voice has to go when the source ends, not just the source's own flag.
    EXPECT_EQ(output->liveCount(), c.loop ? 1 : 0);
    if (c.loop) {
        // After 2.3 s a 0.5 s loop is in its fifth pass, so time() must have wrapped into the clip
        // instead of counting on.
        EXPECT_GE(source->time(), 0.0f);
        EXPECT_LT(source->time(), c.clipSeconds);
    }
}

// The two times lie on either side of clip length divided by the size of the pitch. Double pitch
// ends at 0.25 s, between 0.2 and 0.3; half pitch ends at 1.0 s, between 0.9 and 1.1. A negative
// pitch takes as long as its positive twin.
INSTANTIATE_TEST_SUITE_P(Clips, AudioEnd,
                         ::testing::Values(EndCase{"Plain", 0.5f, 1.0f, false, 0.4, 0.6},
                                           EndCase{"DoublePitch", 0.5f, 2.0f, false, 0.2, 0.3},
                                           EndCase{"HalfPitch", 0.5f, 0.5f, false, 0.9, 1.1},
                                           EndCase{"Backwards", 0.5f, -1.0f, false, 0.4, 0.6},
                                           EndCase{"Looping", 0.5f, 1.0f, true, 0.4, 2.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio, GameTimeScaleDoesNotSlowSound) {
    source->setClip(toneClip(0.5f));
    source->play();
    Time::setTimeScale(0.0f);
    // Game time stands still here, but the frames run still outlast the 0.5 s tone.
    runSeconds(0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, PauseHoldsThePositionAndUnpauseResumesIt) {
    source->setClip(toneClip(1.0f));
    source->play();
    runSeconds(0.5);
    source->pause();
    float held = source->time();
    // The margin is a little more than one frame of 1/60 s.
    EXPECT_NEAR(held, 0.5f, 0.02f);
    EXPECT_FALSE(source->isPlaying());
    // Twice the length of the clip, so a voice that kept running would have ended.
    runSeconds(2.0);
    EXPECT_FLOAT_EQ(source->time(), held);
    // The number of voices started so far serves as the id of the newest one. The null check is an
    // ASSERT because the next line reads through the pointer.
    ASSERT_NE(output->state(output->startedCount()), nullptr);
    EXPECT_TRUE(output->state(output->startedCount())->paused);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    // Half a second of the tone is left: it must survive 0.4 s and be over after 0.6 s.
    runSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    runSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, ListenerPauseHoldsEverySourceAndMasterVolumeReachesTheOutput) {
    source->setClip(toneClip(1.0f));
    source->setVolume(0.5f);
    source->play();
    AudioListener::setVolume(0.4f);
    engine->frame();
    const VoiceState* st = output->state(output->startedCount());
    ASSERT_NE(st, nullptr);
    // Source volume times listener volume: 0.5 * 0.4 = 0.2.
    EXPECT_NEAR(st->gain, 0.2f, 1e-6f);

    AudioListener::setPause(true);
    float held = source->time();
    runSeconds(2.0);
    EXPECT_FLOAT_EQ(source->time(), held);
    AudioListener::setPause(false);
    // One frame had played before the pause, so 60 more take the 1 s tone past its end.
    runSeconds(1.0);
    EXPECT_FALSE(source->isPlaying());

    // A NaN leaves the old volume of 0.4 in place, while 3.0 is a number and is clamped to 1.
    AudioListener::setVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
    AudioListener::setVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(Audio, WithoutAnEnabledListenerVoicesPlaySilently) {
    GameObject::find("Camera")->getComponent<AudioListener>()->setEnabled(false);
    source->setClip(toneClip(1.0f));
    source->play();
    engine->frame();
    EXPECT_EQ(AudioModule::get().listenerCount(), 0);
    ASSERT_NE(output->state(output->startedCount()), nullptr);
    EXPECT_EQ(output->state(output->startedCount())->gain, 0.0f);
    GameObject::find("Camera")->getComponent<AudioListener>()->setEnabled(true);
    // The same voice becomes audible again without a new play(), so losing the listener mutes
    // voices and does not end them.
    engine->frame();
    EXPECT_EQ(output->state(output->startedCount())->gain, 1.0f);
}

TEST_F(Audio, OneShotsPlayAlongsideAndStopStopsEverything) {
    auto shortClip = toneClip(0.2f);
    source->setClip(toneClip(1.0f));
    source->play();
    source->playOneShot(shortClip.get(), 0.5f);
    source->playOneShot(shortClip.get());
    EXPECT_EQ(output->liveCount(), 3);
    // Both 0.2 s one-shots are over by now and the 1 s clip plays on, so three voices drop to one.
    runSeconds(0.3);
    EXPECT_EQ(output->liveCount(), 1);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output->liveCount(), 0);
    // stop() also rewinds, unlike pause(), which holds the position.
    EXPECT_EQ(source->time(), 0.0f);

    source->setClip(nullptr);
    source->playOneShot(shortClip.get());
    EXPECT_TRUE(source->isPlaying());  // a one-shot alone counts as playing
    runSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, DisablingStopsAndPlayOnAwakeStartsAgain) {
    source->setClip(toneClip(1.0f));
    source->setPlayOnAwake(true);
    source->play();
    obj->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output->liveCount(), 0);
    source->play();  // inactive: logged, nothing plays
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::contains("cannot play while disabled"));
    // No play() here: the play-on-awake flag alone restarts the sound when the object becomes
    // active.
    obj->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    destroy(obj);
    engine->frame();
    EXPECT_EQ(output->liveCount(), 0);
}

TEST_F(Audio, BadInputIsLoggedAndIgnored) {
    source->play();  // no clip
    EXPECT_TRUE(Log::contains("play without a clip"));
    source->setPitch(std::nanf(""));
    source->setVolume(INFINITY);
    // Both values are still the defaults, as the setters refuse input that is not finite.
    EXPECT_EQ(source->pitch(), 1.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    // A rate of 0 gives a mono clip at 44100 although two channels were asked for. Among the
    // samples NaN becomes 0 and 2.0 is clamped to 1.
    auto clip = AudioClip::createFromFloats("Broken", {0.1f, NAN, 2.0f, 0.3f, 0.4f}, 0, 2);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples()[1], 0.0f);
    EXPECT_EQ(clip->samples()[2], 1.0f);
    // Five samples in two channels make two whole frames and the odd one is dropped. At 10 frames
    // per second that is 0.2 s, and 16384 / 32768 gives 0.5.
    auto stereo = AudioClip::createFromInt16("Stereo", {0, 16384, -32768, 100, 7}, 10, 2);
    EXPECT_EQ(stereo->frames(), 2u);
    EXPECT_FLOAT_EQ(stereo->length(), 0.2f);
    EXPECT_FLOAT_EQ(stereo->samples()[1], 0.5f);
}

TEST_F(Audio, ResourceClipsStayAliveWhilePlaying) {
    Resources::add<AudioClip>("Sounds/TestTone", toneClip(0.5f));
    source->setClip(Resources::load<AudioClip>("Sounds/TestTone"));
    source->play();
    // Drops the references held by the resource table, so the source has to keep the clip alive
    // itself.
    Resources::clear();
    ASSERT_NE(source->clip(), nullptr);
    // The name comes from the clip, not from the path it was registered under.
    EXPECT_EQ(source->clip()->name(), "Tone");
    runSeconds(0.6);
    EXPECT_FALSE(source->isPlaying());
}
