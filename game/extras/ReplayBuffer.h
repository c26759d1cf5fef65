#pragma once
/// A fixed ring of the last frames of play: ball, both paddles, the opponent's figure with its
/// playing arm, and the camera, as world poses.
/// Its storage is part of the object (`kBytes`); pushing never allocates, and once full each
/// push drops the oldest frame.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/Math.h"

struct ReplayPose {
    eng::Vec3 position;
    eng::Quat rotation;
    bool operator==(const ReplayPose&) const = default;
};

struct ReplayFrame {
    ReplayPose ball, playerPaddle, opponentPaddle, opponentFigure, opponentUpperArm, opponentForearm, camera;
    float fieldOfView = 0;
    /// Seconds of real time since start-up when it was recorded.
    float time = 0;
    /// False while there is no rally ball (before the serve, after the point).
    bool ballShown = false;
    bool operator==(const ReplayFrame&) const = default;
};

class ReplayBuffer {
public:
    /// 12 s at 60 frames a second: the end of any rally, serve included.
    static constexpr int kCapacity = 720;
    static constexpr size_t kBytes = sizeof(ReplayFrame) * kCapacity;

    void clear() { pushed_ = 0; }
    void push(const ReplayFrame& frame) { frames_[static_cast<size_t>(pushed_++ % kCapacity)] = frame; }
    /// Frames pushed since `clear`, also those already dropped.
    int64_t pushed() const { return pushed_; }
    /// The oldest frame still held.
    int64_t oldest() const { return pushed_ > kCapacity ? pushed_ - kCapacity : 0; }
    bool holds(int64_t n) const { return n >= oldest() && n < pushed_; }
    /// Frame number `n` (0 = the first pushed since `clear`); only while `holds(n)`.
    const ReplayFrame& at(int64_t n) const { return frames_[static_cast<size_t>(n % kCapacity)]; }

private:
    std::array<ReplayFrame, kCapacity> frames_{};
    int64_t pushed_ = 0;
};
