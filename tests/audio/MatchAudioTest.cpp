// The standard match as a player hears it: the real scene, played by the autoplay bot at the
// pace of the wall clock, through the real SDL_mixer output on SDL's disk audio driver (which
// needs no device). The recording must carry the table bounce, both paddle hits and the score
// chime, each at the moment the game played it, and nothing where the game played nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bot/AutoplayBot.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/desktop/SdlAudioOutput.h"
#include "game/core/Names.h"
#include "scenes/AssetResources.h"

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
// Clip names (their resources are "Sounds/" + the name).
const char* const kBounce = "TableBounce";
const char* const kHit = "PaddleHit";
const char* const kOpponentHit = "OpponentHit";
const char* const kScore = "ScoreChime";

struct Played {
    const AudioClip* clip;
    double at;  // seconds after the device opened
    float gain;
    float pitch;
    VoiceId id;
    double stoppedAt = 1e9;  // stopped by the game (not ended on its own)
    double end() const { return std::min(stoppedAt, at + clip->length() / std::max(0.05f, std::fabs(pitch))); }
};

/// Passes every voice to the real mixer and notes when each one started.
class RecordingOutput final : public AudioOutput {
public:
    RecordingOutput(std::unique_ptr<SdlAudioOutput> real, Clock::time_point opened) : real_(std::move(real)), opened_(opened) {}
    void startVoice(VoiceId id, const AudioClip& clip, double position, const VoiceState& state) override {
        if (position == 0.0) played.push_back({&clip, now(), state.gain, state.pitch, id});
        real_->startVoice(id, clip, position, state);
    }
    void updateVoice(VoiceId id, const VoiceState& state) override { real_->updateVoice(id, state); }
    void seekVoice(VoiceId id, double position) override { real_->seekVoice(id, position); }
    void stopVoice(VoiceId id) override {
        for (auto it = played.rbegin(); it != played.rend(); ++it)
            if (it->id == id) {
                it->stoppedAt = std::min(it->stoppedAt, now());
                break;
            }
        real_->stopVoice(id);
    }
    void endFrame() override { real_->endFrame(); }

    std::vector<Played> played;

private:
    double now() const { return std::chrono::duration<double>(Clock::now() - opened_).count(); }
    std::unique_ptr<SdlAudioOutput> real_;
    Clock::time_point opened_;
};

/// The recording as mono floats (the disk driver writes the raw device stream: s16 stereo).
std::vector<float> readRecording(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const auto size = static_cast<size_t>(in.tellg());
    in.seekg(0);
    std::vector<int16_t> frames(size / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(frames.data()), static_cast<std::streamsize>(frames.size() * sizeof(int16_t)));
    std::vector<float> mono(frames.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (static_cast<float>(frames[2 * i]) + static_cast<float>(frames[2 * i + 1])) / 65536.0f;
    return mono;
}

/// Best normalised correlation of the clip's attack with the recording for starts in
/// [from, to] (samples), and where.
struct Match {
    double score = 0;
    long at = -1;
};
Match findAttack(const std::vector<float>& rec, const std::vector<float>& attack, long from, long to) {
    Match best;
    double tt = 0;
    for (float a : attack) tt += static_cast<double>(a) * a;
    from = std::max(0L, from);
    to = std::min(to, static_cast<long>(rec.size()) - static_cast<long>(attack.size()));
    for (long lag = from; lag <= to; ++lag) {
        double xy = 0, xx = 0;
        for (size_t i = 0; i < attack.size(); ++i) {
            const double x = rec[static_cast<size_t>(lag) + i];
            xy += x * attack[i];
            xx += x * x;
        }
        if (xx <= 1e-9 || tt <= 0) continue;
        const double s = xy / std::sqrt(xx * tt);
        if (s > best.score) best = {s, lag};
    }
    return best;
}

class MatchAudio : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("tt-match-audio-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        recording_ = (dir_ / "mix.raw").string();
        // The disk driver writes at the device's pace (its default delay), so file time is wall time.
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        ::unsetenv("SDL_DISKAUDIODELAY");
        EngineConfig cfg;
        cfg.fixedFrameDelta = 1.0 / 60.0;
        cfg.seed = 5;
        cfg.dataDir = (dir_ / "data").string();
        engine_ = std::make_unique<Engine>(cfg);
        scenes::registerAssetResources();
        auto real = std::make_unique<SdlAudioOutput>();
        ASSERT_TRUE(real->open()) << "SDL's disk audio driver did not open";
        opened_ = Clock::now();
        auto rec = std::make_unique<RecordingOutput>(std::move(real), opened_);
        output_ = rec.get();
        engine_->module<AudioModule>().setOutput(std::move(rec));
        bot_ = std::make_unique<bot::AutoplayBot>(1.0f, 5);
        engine_->input().addSource(bot_.get());
        ASSERT_TRUE(engine_->loadSceneNow(scenes::kStandardMatch));
    }
    void TearDown() override {
        if (engine_ && bot_) engine_->input().removeSource(bot_.get());
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    int count(const char* clip) const {
        return static_cast<int>(std::count_if(output_->played.begin(), output_->played.end(),
                                              [&](const Played& p) { return p.clip->name() == clip; }));
    }

    std::filesystem::path dir_;
    std::string recording_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<bot::AutoplayBot> bot_;
    RecordingOutput* output_ = nullptr;
    Clock::time_point opened_;
};

TEST_F(MatchAudio, TheMixerOutputCarriesBounceHitsAndScoreWhenTheyHappen) {
    // Played in real time until every sound has come at least once (a point takes 10-20 s).
    const Clock::time_point start = Clock::now();
    struct BallState {
        float y = 0, vy = 0;
        bool known = false;
    } ball;
    std::vector<double> bounces;  // seconds after the device opened at which the ball came off the table top
    double scoredAt = -1;
    for (int frame = 0; frame < 60 * 45; ++frame) {
        engine_->frame();
        if (GameObject* b = GameObject::findWithTag(tags::kPingPongBall)) {
            const Vec3 p = b->transform().position();
            const float vy = ball.known ? p.y - ball.y : 0.0f;
            if (ball.known && ball.vy < 0 && vy > 0 && std::fabs(p.x) < 0.78f && std::fabs(p.z) < 1.38f && p.y < 0.96f)
                bounces.push_back(std::chrono::duration<double>(Clock::now() - opened_).count());
            ball = {p.y, vy, true};
        } else {
            ball.known = false;
        }
        const double now = std::chrono::duration<double>(Clock::now() - opened_).count();
        if (scoredAt < 0 && count(kScore) > 0) scoredAt = now;
        // Done a little after the first point, once every kind has been played.
        if (scoredAt >= 0 && now > scoredAt + 1.0 && count(kBounce) && count(kHit) && count(kOpponentHit)) break;
        std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>((frame + 1) * 1e6 / 60.0)));
    }
    // Let the last sounds reach the file, then close the device so everything is flushed.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const std::vector<Played> played = output_->played;
    engine_->module<AudioModule>().setOutput(std::make_unique<NullAudioOutput>());
    output_ = nullptr;

    std::map<std::string, int> kinds;
    for (const Played& p : played) ++kinds[p.clip->name()];
    for (const char* clip : {kBounce, kHit, kOpponentHit, kScore}) ASSERT_GT(kinds[clip], 0) << clip << " never played";
    for (const Played& p : played) EXPECT_GT(p.gain, 0.0f) << p.clip->name() << " played silently: no listener";

    const std::vector<float> rec = readRecording(recording_);
    ASSERT_GT(rec.size(), static_cast<size_t>(kRate * 5)) << "the recording is shorter than the match";

    // Each sound the game played starts in the file where the wall clock says, by the clip's own
    // attack, after the device's latency.
    struct Found {
        std::string clip;
        double offset;
    };
    std::vector<Found> found;
    std::map<std::string, int> heard;
    for (size_t i = 0; i < played.size(); ++i) {
        const Played& p = played[i];
        // Another sound under the attack blurs it, and a voice cut at once never reaches the file.
        const bool alone = std::none_of(played.begin(), played.end(), [&](const Played& q) {
            return &q != &p && q.at < p.at + 0.06 && q.end() > p.at - 0.02;
        });
        // The device's first second is its warm-up (a busy machine starts its thread late).
        if (!alone || p.end() < p.at + 0.02 || p.at < 1.0) continue;
        const std::vector<float>& s = p.clip->samples();
        const size_t ch = static_cast<size_t>(p.clip->channels());
        // The mixer plays a pitched voice resampled; so is the attack we look for.
        const double rate = std::fabs(p.pitch) > 0.01f ? std::fabs(p.pitch) : 1.0;
        const size_t frames = s.size() / ch;
        std::vector<float> attack;
        for (size_t o = 0; o < 768; ++o) {
            const double src = static_cast<double>(o) * rate;
            const size_t i0 = static_cast<size_t>(src);
            if (i0 + 1 >= frames) break;
            const float f = static_cast<float>(src - static_cast<double>(i0));
            attack.push_back(s[i0 * ch] * (1 - f) + s[(i0 + 1) * ch] * f);
        }
        const long at = std::lround(p.at * kRate);
        const Match m = findAttack(rec, attack, at - kRate / 50, at + kRate * 3 / 10);
        if (m.score < 0.8) {
            ADD_FAILURE() << p.clip->name() << " played at " << p.at << " s is not in the recording (best match " << m.score << ")";
            continue;
        }
        ++heard[p.clip->name()];
        found.push_back({p.clip->name(), static_cast<double>(m.at) / kRate - p.at});
    }
    for (const char* clip : {kBounce, kHit, kOpponentHit, kScore}) EXPECT_GT(heard[clip], 0) << clip << " not heard on its own once";
    ASSERT_GE(found.size(), 4u);
    // The device's latency, and how it may only drift: a busy machine can delay the driver's
    // thread, which shifts the file against the clock from then on, but never between two
    // sounds close together.
    EXPECT_GT(found.front().offset, -0.02) << "sounds in the file before the game played them";
    EXPECT_LT(found.front().offset, 0.25) << "device latency";
    double latest = found.front().offset;
    for (size_t i = 1; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].offset, found[i - 1].offset, 0.05) << found[i].clip << " heard off its moment";
        latest = std::max(latest, found[i].offset);
    }
    const double latency = latest;

    // Nothing sounds where nothing was played: a second of output far from every sound is silent.
    int quietChecked = 0;
    for (double t = 1.0; t + 0.1 < static_cast<double>(rec.size()) / kRate; t += 0.1) {
        const bool nearSound = std::any_of(played.begin(), played.end(), [&](const Played& p) {
            return t + 0.1 > p.at - 0.05 && t < p.at + latency + p.clip->length() / std::max(0.05f, std::fabs(p.pitch)) + 0.1;
        });
        if (nearSound) continue;
        float peak = 0;
        for (long i = std::lround(t * kRate); i < std::lround((t + 0.1) * kRate); ++i) peak = std::max(peak, std::fabs(rec[static_cast<size_t>(i)]));
        EXPECT_LT(peak, 0.01f) << "sound at " << t << " s where the game played none";
        ++quietChecked;
    }
    EXPECT_GT(quietChecked, 0);

    // The sounds come at the moments of the play: each bounce on the table top has its sound.
    ASSERT_FALSE(bounces.empty());
    for (double b : bounces) {
        const bool sounded = std::any_of(played.begin(), played.end(), [&](const Played& p) {
            return p.clip->name() == kBounce && std::fabs(p.at - b) < 0.1;
        });
        EXPECT_TRUE(sounded) << "the ball bounced at " << b << " s without a bounce sound";
    }
}

}  // namespace
