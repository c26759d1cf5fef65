// The stadium's sound bed as the mixer is told it, while the bot plays: the crowd from the first
// frame (in a legend match from the entry card's going), settling to half, and the mode's music coming in looping at
// its moment and rising to full, both heard through the scene's listener and kept going while the rallies are played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bot/AutoplayBot.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "scenes/AssetResources.h"
#include "tests/game/GameTestEngine.h"

namespace {

/// What the mixer was told, voice by voice, with the game time (scaled, as the fades count it)
/// of each start.
class VoiceLog final : public eng::AudioOutput {
public:
    struct Voice {
        std::string clip;
        const eng::AudioClip* sound = nullptr;
        double startedAt = 0;
        float firstGain = 0, gain = 0;
        bool loop = false, stopped = false;
    };
    void startVoice(eng::VoiceId id, const eng::AudioClip& clip, double, const eng::VoiceState& s) override {
        voices[id] = {clip.name(), &clip, now, s.gain, s.gain, s.loop, false};
    }
    void updateVoice(eng::VoiceId id, const eng::VoiceState& s) override { voices[id].gain = s.gain; }
    void seekVoice(eng::VoiceId, double) override {}
    void stopVoice(eng::VoiceId id) override { voices[id].stopped = true; }

    /// The one voice of `clip`; fails the test if there are none or several.
    const Voice* only(const std::string& clip) const {
        const Voice* found = nullptr;
        for (const auto& [id, v] : voices) {
            if (v.clip != clip) continue;
            EXPECT_EQ(found, nullptr) << clip << " started twice";
            found = &v;
        }
        EXPECT_NE(found, nullptr) << clip << " never started";
        return found;
    }

    std::map<eng::VoiceId, Voice> voices;
    double now = 0;
};

// `scene` played by the bot for `frames` frames with the mixer's calls logged; `each` sees the log
// after every frame. The engine is returned with the log, which it owns.
struct Played {
    std::unique_ptr<eng::Engine> engine;
    const VoiceLog* voices = nullptr;
};
Played play(const char* scene, int frames, const std::function<void(int, const VoiceLog&)>& each = {}) {
    Played p;
    p.engine = game_test::quietEngine(game_test::freshDataDir("tt-stadium-sound"), 3);
    auto log = std::make_unique<VoiceLog>();
    VoiceLog& voices = *log;
    p.voices = log.get();
    p.engine->module<eng::AudioModule>().setOutput(std::move(log));
    bot::AutoplayBot player(0.8f, 3);
    p.engine->input().addSource(&player);
    EXPECT_TRUE(p.engine->loadSceneNow(scene));
    for (int frame = 0; frame < frames; ++frame) {
        p.engine->frame();
        voices.now = eng::Time::time();
        if (each) each(frame, voices);
    }
    p.engine->input().removeSource(&player);
    return p;
}

struct BedCase {
    const char* scene;
    const char* music;
    bool fromTheStart;       // else once the legend's entry card has gone
    double musicAfterCrowd;  // game seconds
};

TEST(StadiumSound, TheCrowdPlaysFromTheStartAndTheMusicComesInUnderIt) {
    const BedCase cases[] = {{scenes::kStandardMatch, "Music_Match", true, 14.0},
                             {scenes::kWarmUp, "Music_Practice", true, 1.0},
                             {scenes::kLegendBrisko, "Music_Match", false, 14.0}};
    for (const BedCase& c : cases) {
        SCOPED_TRACE(c.scene);
        const Played played = play(c.scene, 60 * 32);
        const VoiceLog& voices = *played.voices;
        const VoiceLog::Voice* crowd = voices.only("CrowdAmbience");
        const VoiceLog::Voice* music = voices.only(c.music);
        ASSERT_TRUE(crowd && music);
        if (c.fromTheStart)
            EXPECT_LE(crowd->startedAt, 1 / 60.0) << "the crowd is there when the scene opens";
        else
            EXPECT_GT(crowd->startedAt, 0.5) << "the crowd waits for the entry card";
        EXPECT_GT(crowd->firstGain, 0.0f) << "no listener hears it";
        EXPECT_NEAR(crowd->gain, crowd->firstGain * 0.5f, 0.01f) << "the crowd settles to half";
        EXPECT_NEAR(music->startedAt - crowd->startedAt, c.musicAfterCrowd, 0.1);
        EXPECT_NEAR(music->gain, crowd->firstGain, 0.01f) << "the music ends at full volume";
        for (const VoiceLog::Voice* v : {crowd, music}) {
            EXPECT_TRUE(v->loop) << v->clip;
            EXPECT_FALSE(v->stopped) << v->clip << " stopped during play";
        }
    }
}

// A lesson keeps its own music, silent until the entry card is tapped; the crowd murmurs under
// it from the first frame at the level the match's crowd settles to.
TEST(StadiumSound, ALessonHasTheCrowdUnderItsMusic) {
    float mutedMusic = -1;
    const Played played = play(scenes::kP1, 60 * 12, [&](int frame, const VoiceLog& log) {
        if (frame == 0)
            if (const VoiceLog::Voice* music = log.only("Music_Practice")) mutedMusic = music->gain;
    });
    const VoiceLog& voices = *played.voices;
    const VoiceLog::Voice* crowd = voices.only("CrowdAmbience");
    const VoiceLog::Voice* music = voices.only("Music_Practice");
    ASSERT_TRUE(crowd && music);
    EXPECT_LE(crowd->startedAt, 1 / 60.0);
    EXPECT_EQ(mutedMusic, 0.0f) << "the music is heard before the card is tapped";
    ASSERT_GT(music->gain, 0.0f) << "the bot's tap did not bring the music in";
    EXPECT_NEAR(crowd->firstGain, music->gain * 0.5f, 0.01f);
    EXPECT_NEAR(crowd->gain, crowd->firstGain, 1e-6f) << "the crowd's level moved";
    EXPECT_TRUE(crowd->loop);
    EXPECT_FALSE(crowd->stopped);
}

// The lesson's countdown is heard on each of its three digits, not only on the first.
TEST(StadiumSound, ALessonsCountdownSoundsOnEveryDigit) {
    std::vector<double> shownAt;  // game seconds at which "3", "2" and "1" appeared
    const char* digits[] = {"BannerCanvas/3", "BannerCanvas/2", "BannerCanvas/1"};
    const Played played = play(scenes::kPFHBH, 60 * 12, [&](int, const VoiceLog&) {
        const size_t next = shownAt.size();
        if (next < 3)
            if (eng::GameObject* d = eng::GameObject::find(digits[next]); d && d->activeInHierarchy()) shownAt.push_back(eng::Time::time());
    });
    ASSERT_EQ(shownAt.size(), 3u) << "the countdown did not run";
    for (size_t i = 0; i < shownAt.size(); ++i) {
        // The loudest of the one-shot voices in the first 0.2 s of the digit.
        double loudest = 0;
        for (const auto& [id, v] : played.voices->voices) {
            if (v.loop || !v.sound) continue;
            const double from = shownAt[i] - v.startedAt;
            const eng::AudioClip& c = *v.sound;
            const auto first = static_cast<long>(std::max(0.0, from) * c.sampleRate());
            const auto last = static_cast<long>((from + 0.2) * c.sampleRate());
            if (last <= 0 || first >= static_cast<long>(c.frames())) continue;
            double sum = 0;
            long n = 0;
            for (long f = first; f < std::min(last, static_cast<long>(c.frames())); ++f, ++n) {
                const float x = c.samples()[static_cast<size_t>(f) * static_cast<size_t>(c.channels())];
                sum += x * x;
            }
            if (n > 0) loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(n)) * v.firstGain);
        }
        EXPECT_GT(loudest, 0.1) << "the digit " << 3 - i << " is silent";
    }
}

}  // namespace
