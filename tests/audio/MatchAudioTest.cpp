// The standard match as a player hears it: the real scene, played by the autoplay bot at the
// pace of the wall clock, through the real SDL_mixer output on SDL's disk audio driver (which
// needs no device). The mix must carry the table bounce, both paddle hits and the score chime,
// each where the mixer stood when the game played it, and nothing where the game played nothing.
//
// Times are taken on the mixer's own clock (the frames it has mixed), not the wall clock: the
// disk driver paces itself with a sleep per buffer, so on a busy machine its file falls behind
// the wall clock by tens of milliseconds within a point.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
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
#include "scenes/pieces/CourtPieces.h"

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr long kNever = 1L << 40;
// Clip names (their resources are "Sounds/" + the name).
const char* const kBounce = "TableBounce";
const char* const kHit = "PaddleHit";
const char* const kOpponentHit = "OpponentHit";
const char* const kScore = "ScoreChime";

/// The final mix as SDL_mixer hands it to the device: a copy, and how many frames so far.
struct MixTap {
    std::atomic<long> frames{0};
    std::vector<int16_t> pcm = std::vector<int16_t>(static_cast<size_t>(kRate) * 2 * 150);  // stereo
    static void postMix(void* self, Uint8* stream, int len) {
        auto& tap = *static_cast<MixTap*>(self);
        const long n = len / 4;
        const long at = tap.frames.load();
        const long room = std::clamp(static_cast<long>(tap.pcm.size() / 2) - at, 0L, n);
        std::memcpy(tap.pcm.data() + at * 2, stream, static_cast<size_t>(room) * 4);
        tap.frames.store(at + n);
    }
};

struct Played {
    const AudioClip* clip;
    double at;  // wall seconds after the device opened
    float gain;
    float pitch;
    VoiceId id;
    // Mixer frames before and after the start call: the voice begins with the next buffer the
    // mixer mixes, so in this range.
    long from, to;
    bool fromStart;  // else resumed part-way (its attack is not where it starts)
    bool loop;
    long stoppedAt = kNever;  // mixer frame when the game cut it (not ended on its own)
    long length() const {
        return std::lround(static_cast<double>(clip->frames()) * kRate /
                           (clip->sampleRate() * std::max(0.05f, std::fabs(pitch))));
    }
    long end() const { return loop ? stoppedAt : std::min(stoppedAt, to + length()); }
};

/// Passes every voice to the real mixer and notes where on the mixer's clock each started.
class RecordingOutput final : public AudioOutput {
public:
    RecordingOutput(std::unique_ptr<SdlAudioOutput> real, Clock::time_point opened, const MixTap& tap)
        : real_(std::move(real)), opened_(opened), tap_(tap) {}
    void startVoice(VoiceId id, const AudioClip& clip, double position, const VoiceState& state) override {
        const long from = tap_.frames.load();
        const double at = now();
        real_->startVoice(id, clip, position, state);
        played.push_back(
            {&clip, at, state.gain, state.pitch, id, from, tap_.frames.load(), position == 0.0, state.loop});
    }
    void updateVoice(VoiceId id, const VoiceState& state) override { real_->updateVoice(id, state); }
    void seekVoice(VoiceId id, double position) override { real_->seekVoice(id, position); }
    void stopVoice(VoiceId id) override {
        real_->stopVoice(id);
        for (auto it = played.rbegin(); it != played.rend(); ++it)
            if (it->id == id) {
                it->stoppedAt = std::min(it->stoppedAt, tap_.frames.load());
                break;
            }
    }
    void endVoice(VoiceId id) override { real_->endVoice(id); }
    void endFrame() override { real_->endFrame(); }

    std::vector<Played> played;

private:
    double now() const { return std::chrono::duration<double>(Clock::now() - opened_).count(); }
    std::unique_ptr<SdlAudioOutput> real_;
    Clock::time_point opened_;
    const MixTap& tap_;
};

/// The device stream the disk driver wrote (s16 stereo).
std::vector<int16_t> readRecording(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const auto size = static_cast<size_t>(in.tellg());
    in.seekg(0);
    std::vector<int16_t> frames(size / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(frames.data()), static_cast<std::streamsize>(frames.size() * sizeof(int16_t)));
    return frames;
}

std::vector<float> toMono(const std::vector<int16_t>& stereo, size_t frames) {
    std::vector<float> mono(std::min(frames, stereo.size() / 2));
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = (static_cast<float>(stereo[2 * i]) + static_cast<float>(stereo[2 * i + 1])) / 65536.0f;
    return mono;
}

/// Best normalised correlation of the clip's attack with the mix for starts in [from, to]
/// (frames), and where.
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

/// The first frames of the clip as the mixer plays it at `pitch`: resampled to the device
/// rate, both channels summed as in the mono mix.
std::vector<float> attackOf(const AudioClip& clip, float pitch, size_t frames) {
    const std::vector<float>& s = clip.samples();
    const size_t ch = static_cast<size_t>(clip.channels());
    const size_t total = s.size() / ch;
    const double rate = static_cast<double>(clip.sampleRate()) * std::max(0.05f, std::fabs(pitch)) / kRate;
    std::vector<float> attack;
    for (size_t o = 0; o < frames; ++o) {
        const double src = static_cast<double>(o) * rate;
        const size_t i0 = static_cast<size_t>(src);
        if (i0 + 1 >= total) break;
        const float f = static_cast<float>(src - static_cast<double>(i0));
        float v = 0;
        for (size_t c = 0; c < 2; ++c) {
            const size_t k = std::min(c, ch - 1);
            v += s[i0 * ch + k] * (1 - f) + s[(i0 + 1) * ch + k] * f;
        }
        attack.push_back(v / 2);
    }
    return attack;
}

class MatchAudio : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("tt-match-audio-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        recording_ = (dir_ / "mix.raw").string();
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
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        ASSERT_EQ(freq, kRate);
        tap_ = std::make_unique<MixTap>();
        Mix_SetPostMix(&MixTap::postMix, tap_.get());
        opened_ = Clock::now();
        auto rec = std::make_unique<RecordingOutput>(std::move(real), opened_, *tap_);
        output_ = rec.get();
        engine_->module<AudioModule>().setOutput(std::move(rec));
        bot_ = std::make_unique<bot::AutoplayBot>(1.0f, 5);
        engine_->input().addSource(bot_.get());
        ASSERT_TRUE(engine_->loadSceneNow(scenes::kStandardMatch));
        // The crowd and music bed would cover the silence this test listens for between the
        // strokes; the bed is checked on its own (StadiumSound).
        GameObject* bed = GameObject::find(scenes::pieces::kStadiumSound);
        ASSERT_NE(bed, nullptr);
        bed->setActive(false);
    }
    void TearDown() override {
        if (engine_ && bot_) engine_->input().removeSource(bot_.get());
        if (tap_) Mix_SetPostMix(nullptr, nullptr);
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    int count(const char* clip) const {
        return static_cast<int>(std::count_if(output_->played.begin(), output_->played.end(),
                                              [&](const Played& p) { return p.clip->name() == clip; }));
    }

    std::filesystem::path dir_;
    std::string recording_;
    std::unique_ptr<MixTap> tap_;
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
    // Let the last sounds play out, then close the device so everything is in the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const std::vector<Played> played = output_->played;
    Mix_SetPostMix(nullptr, nullptr);
    engine_->module<AudioModule>().setOutput(std::make_unique<NullAudioOutput>());
    output_ = nullptr;

    std::map<std::string, int> kinds;
    for (const Played& p : played) ++kinds[p.clip->name()];
    for (const char* clip : {kBounce, kHit, kOpponentHit, kScore}) ASSERT_GT(kinds[clip], 0) << clip << " never played";
    for (const Played& p : played) EXPECT_GT(p.gain, 0.0f) << p.clip->name() << " played silently: no listener";

    const long mixed = tap_->frames.load();
    ASSERT_GT(mixed, kRate * 5L) << "the mixer ran for less than the match";
    ASSERT_LE(mixed * 2, static_cast<long>(tap_->pcm.size())) << "the mix outran its copy";
    // What the device got is the mix: the file is the tapped stream after the silent buffers the
    // driver wrote before mixing began (the last buffer may be lost as the device closes).
    const std::vector<int16_t> file = readRecording(recording_);
    const auto firstSound = [](const std::vector<int16_t>& v, size_t n) {
        return std::find_if(v.begin(), v.begin() + static_cast<long>(n), [](int16_t x) { return x != 0; }) - v.begin();
    };
    const long lead = (firstSound(file, file.size()) - firstSound(tap_->pcm, static_cast<size_t>(mixed) * 2)) / 2;
    ASSERT_GE(lead, 0);
    const long shared = std::min(mixed, static_cast<long>(file.size() / 2) - lead);
    ASSERT_GE(shared, mixed - kRate / 10) << "the file lacks the end of the mix";
    EXPECT_TRUE(std::equal(tap_->pcm.begin(), tap_->pcm.begin() + shared * 2, file.begin() + lead * 2))
        << "the device got another stream than the mix";
    const std::vector<float> rec = toMono(tap_->pcm, static_cast<size_t>(mixed));

    // Each sound the game played starts in the mix, by the clip's own attack, with the first
    // buffer the mixer mixed after the game started it; and one that ends on its own plays to
    // its end.
    constexpr size_t kAttack = 768;
    std::map<std::string, int> heard;
    for (const Played& p : played) {
        // Another sound under the attack blurs it, and a voice cut at once never reaches the mix.
        const bool alone = std::none_of(played.begin(), played.end(), [&](const Played& q) {
            return &q != &p && q.from < p.to + static_cast<long>(kAttack) && q.end() > p.from - kRate / 50;
        });
        if (!p.fromStart || !alone || p.end() < p.to + static_cast<long>(kAttack)) continue;
        const std::vector<float> attack = attackOf(*p.clip, p.pitch, kAttack);
        const Match m = findAttack(rec, attack, p.from - kRate / 20, p.to + kRate * 3 / 10);
        if (m.score < 0.8) {
            ADD_FAILURE() << p.clip->name() << " played at " << p.at << " s is not in the mix (best match " << m.score
                          << ")";
            continue;
        }
        ++heard[p.clip->name()];
        EXPECT_TRUE(m.at >= p.from - 1 && m.at <= p.to + 1)
            << p.clip->name() << " played at " << p.at << " s mixed from frame " << m.at
            << ", not with the next buffer after " << p.from << "-" << p.to;
        if (p.stoppedAt != kNever) continue;
        // Its last half, where the mixer should have played it, if nothing else sounds there.
        const long len = p.length();
        const bool tailAlone = std::none_of(played.begin(), played.end(), [&](const Played& q) {
            return &q != &p && q.from < m.at + len && q.end() > m.at;
        });
        if (!tailAlone || m.at + len > mixed) continue;
        const std::vector<float> whole = attackOf(*p.clip, p.pitch, static_cast<size_t>(len));
        const long n = static_cast<long>(whole.size());
        const std::vector<float> tail(whole.begin() + n / 2, whole.begin() + n * 9 / 10);
        const Match t = findAttack(rec, tail, m.at + n / 2, m.at + n / 2);
        EXPECT_GT(t.score, 0.8) << p.clip->name() << " played at " << p.at << " s was cut before its end";
    }
    for (const char* clip : {kBounce, kHit, kOpponentHit, kScore})
        EXPECT_GT(heard[clip], 0) << clip << " not heard on its own once";

    // Nothing sounds where nothing was played: a tenth of a second far from every sound is silent.
    int quietChecked = 0;
    for (long f = 0; f + kRate / 10 <= mixed; f += kRate / 10) {
        const bool nearSound = std::any_of(played.begin(), played.end(), [&](const Played& p) {
            return f + kRate / 10 > p.from - kRate / 20 && f < p.end() + kRate / 10;
        });
        if (nearSound) continue;
        float peak = 0;
        for (long i = f; i < f + kRate / 10; ++i) peak = std::max(peak, std::fabs(rec[static_cast<size_t>(i)]));
        EXPECT_LT(peak, 0.01f) << "sound at mixer frame " << f << " where the game played none";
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
