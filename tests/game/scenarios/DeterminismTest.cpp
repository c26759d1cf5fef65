// Same seed, same touches, same rally: the ball's path hashes the same across runs.
#include <cstring>

#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

class Determinism : public scenario::MatchScene {
protected:
    /// FNV-1a over the quantised ball positions of `frames` frames of bot play.
    uint64_t pathHash(uint64_t seed, int frames) {
        TearDown();
        start(scenes::kStandardMatch, 0.8f, seed);
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < frames; ++i) {
            step();
            for (eng::GameObject* ball : ballsInPlay()) {
                const eng::Vec3 p = ball->transform().position();
                const int32_t q[3] = {static_cast<int32_t>(p.x * 1e4f), static_cast<int32_t>(p.y * 1e4f),
                                      static_cast<int32_t>(p.z * 1e4f)};
                unsigned char bytes[sizeof q];
                std::memcpy(bytes, q, sizeof q);
                for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
            }
        }
        return h;
    }
};

TEST_F(Determinism, TheSameSeedReplaysTheSameRallies) {
    const uint64_t a = pathHash(42, 60 * 90);
    const uint64_t b = pathHash(42, 60 * 90);
    const uint64_t c = pathHash(43, 60 * 90);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c) << "another seed plays other rallies";
}

}  // namespace
