// The replay ring: frames come back as they went in, the oldest drop out once it is full, and
// recording never allocates.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "game/extras/InstantReplay.h"
#include "game/extras/ReplayBuffer.h"

namespace {

ReplayFrame frameNumber(int64_t n) {
    ReplayFrame f;
    const float v = static_cast<float>(n);
    f.ball = {{v, v * 0.5f, -v}, eng::Quat::angleAxis(v, {1, 0, 0})};
    f.playerPaddle.position = {0, 1, v};
    f.opponentPaddle.position = {0, 2, -v};
    f.camera.position = {v, 3, 0};
    f.fieldOfView = 40 + v * 1e-3f;
    f.time = v / 60.0f;
    f.ballShown = n % 3 != 0;
    return f;
}

TEST(ReplayBuffer, HoldsTheLastCapacityFramesExactlyAndDropsTheOldest) {
    auto buffer = std::make_unique<ReplayBuffer>();
    const int64_t total = ReplayBuffer::kCapacity * 2 + 17;
    for (int64_t n = 0; n < total; ++n) {
        buffer->push(frameNumber(n));
        ASSERT_TRUE(buffer->holds(n));
        ASSERT_EQ(buffer->at(n), frameNumber(n));
    }
    EXPECT_EQ(buffer->pushed(), total);
    EXPECT_EQ(buffer->oldest(), total - ReplayBuffer::kCapacity);
    EXPECT_FALSE(buffer->holds(buffer->oldest() - 1));
    EXPECT_FALSE(buffer->holds(total));
    for (int64_t n = buffer->oldest(); n < total; ++n) EXPECT_EQ(buffer->at(n), frameNumber(n)) << "frame " << n;

    buffer->clear();
    EXPECT_EQ(buffer->pushed(), 0);
    EXPECT_FALSE(buffer->holds(0));
}

TEST(ReplayBuffer, ItsMemoryIsFixedAndHeldInsideTheRecorder) {
    // No pointer to memory of its own (nothing to allocate on a push): the ring is the object,
    // and the recorder carries it inline.
    static_assert(std::is_trivially_copyable_v<ReplayBuffer> && std::is_trivially_copyable_v<ReplayFrame>);
    static_assert(sizeof(ReplayBuffer) >= ReplayBuffer::kBytes);
    EXPECT_LT(sizeof(ReplayBuffer) - ReplayBuffer::kBytes, 64u);
    EXPECT_GT(sizeof(InstantReplay), ReplayBuffer::kBytes);
    RecordProperty("replayBufferBytes", static_cast<int>(sizeof(ReplayBuffer)));
}

}  // namespace
