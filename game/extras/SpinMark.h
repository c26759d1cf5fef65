#pragma once
/// The spin you can see, on the ball: its printed mark turns with the ball's angular velocity
/// (sped up by `kTurnGain` so that a few radians a second read at a glance), and the trail is
/// tinted by the kind of spin: warm for top-spin, blue for back-spin, green for side-spin, the
/// trail's own colour while the ball hardly spins. The tint shows on the trail components and on a
/// short string of beads behind the ball (the beads are drawn by the renderer like any mesh; they
/// show only while the spin is strong enough to read).
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {
class MeshRenderer;
class Rigidbody;
class TrailRenderer;
class TrailEffect;
}  // namespace eng

class SpinMark : public eng::Behaviour {
public:
    enum class Kind { None, TopSpin, BackSpin, SideSpin };
    static constexpr float kTurnGain = 3.0f;
    /// Below this (rad/s) the trail keeps its own colour.
    static constexpr float kVisibleSpin = 0.5f;
    /// At this (rad/s, the engine's spin limit) the tint is full.
    static constexpr float kFullSpin = 7.0f;
    static constexpr eng::Color kTopSpinColour{1.0f, 0.45f, 0.15f, 1.0f};
    static constexpr eng::Color kBackSpinColour{0.25f, 0.55f, 1.0f, 1.0f};
    static constexpr eng::Color kSideSpinColour{0.3f, 1.0f, 0.35f, 1.0f};

    static constexpr int kBeads = 8;
    /// Frames of flight between two beads.
    static constexpr int kFramesPerBead = 2;

    /// The printed mark, a child of the ball (set-up).
    eng::Ref<eng::GameObject> mark;
    /// The beads, children of the ball, nearest first (set-up).
    std::array<eng::Ref<eng::MeshRenderer>, kBeads> beads;

    void awake() override;
    /// In the frame update, so the replay (which records after every update) sees this frame's turn.
    void update() override;

    /// Top-spin (positive) or back-spin (negative) of `spin` for a ball flying with `velocity`,
    /// and its side-spin: the parts about the horizontal axis across the flight and about up, rad/s.
    static float topSpinOf(eng::Vec3 velocity, eng::Vec3 spin);
    static float sideSpinOf(eng::Vec3 spin) { return spin.y; }
    static Kind kindOf(eng::Vec3 velocity, eng::Vec3 spin);
    /// The trail colour for this spin over the trail's own `base` colour.
    static eng::Color tint(eng::Vec3 velocity, eng::Vec3 spin, eng::Color base);

private:
    eng::Rigidbody* body_ = nullptr;
    eng::TrailRenderer* trail_ = nullptr;
    eng::TrailEffect* effect_ = nullptr;
    eng::Color trailBase_, effectBase_;
    eng::Quat turned_;
    void placeBeads(eng::Color tint, bool shown);
    std::array<eng::Vec3, kBeads * kFramesPerBead + 1> path_{};
    int pathCount_ = 0;
    int pathHead_ = 0;
};
