#pragma once
/// Shared body of the swept paddle-hit tests (`SecondaryCollisionDetection`, `_P`, `_WL`): a
/// paddle that moved forward by more than its smallest half-size since the last frame arms the
/// invisible block it swept through. The variants differ only in the hit trigger they arm and
/// the checker whose relays they clear.
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"

template <class Traits>
class SweptHitDetection : public eng::Behaviour {
public:
    /// Masks of the right, left, right-front, left-front and fore-front blocks (set-up).
    uint32_t layermaskRight = 0, layermaskLeft = 0, layermaskRightFront = 0, layermaskLeftFront = 0, layermaskFF = 0;
    /// Smallest half-size of the paddle's box collider, taken on creation.
    float minimumExtent = 0;
    eng::Vec3 movedDisplacement;
    eng::Vec3 previousPos;
    float movedDisplacementSquare = 0;
    float minimumExtentSquare = 0;
    /// The paddle's own collider (set-up).
    eng::Ref<eng::BoxCollider> batsCollider;
    /// 0 right, 1 left, 2 right-front, 3 left-front, 4 fore-front (set-up).
    std::array<eng::Ref<eng::GameObject>, 5> invisibleBlocks;

    enum Block { kRight = 0, kLeft = 1, kRightFront = 2, kLeftFront = 3, kForeFront = 4 };
    static constexpr float kPaddleOffSeconds = 0.7f;  // real time
    static constexpr float kArmedSeconds = 0.5f;      // real time

    void awake() override;
    void update() override;

private:
    /// The first block (in the order right, left, right-front, left-front, fore-front) whose mask
    /// the sweep hits, or -1. The sweep meets each block where it stood last frame: blocks that
    /// travel with the paddle have already moved on, so the ray is shifted by the block's own
    /// movement instead (queries see the colliders where their objects are now).
    int sweptBlock(float length) const;
    void rememberBlocks();
    std::array<eng::Vec3, 5> blockShift_{};
    std::array<eng::Vec3, 5> blockWas_{};
    bool blocksSeen_ = false;
    void handleSweep(int block);
    void offBlockCollider(int block);
    eng::Routine offTrigger(int block);
};
