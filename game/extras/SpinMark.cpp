/*
 * Reads the ball's velocity and angular velocity each frame, turns the mark by the spin and mixes
 * a tint from both for the trail components and the beads. The original trail colours are taken
 * once in `awake`, and each tint starts from them again, so tints do not build up over the frames.
 * The beads sit on a ring of recent ball positions that is filled each frame, whether they show or
 * not. Without a rigidbody nothing is updated.
 */
#include "game/extras/SpinMark.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/TrailEffect.h"
#include "engine/services/TrailRenderer.h"

namespace {
constexpr float kRadToDeg = 57.2957795f;

eng::Color mixColour(const eng::Color& a, const eng::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void SpinMark::awake() {
    body_ = getComponent<eng::Rigidbody>();
    trail_ = getComponent<eng::TrailRenderer>();
    effect_ = getComponent<eng::TrailEffect>();
    if (trail_) trailBase_ = trail_->colour();
    if (effect_) effectBase_ = effect_->colour();
    turned_ = transform().rotation();
}

float SpinMark::topSpinOf(eng::Vec3 velocity, eng::Vec3 spin) {
    // Top-spin turns the top of the ball forwards: its axis is up x flight, across the flight.
    const eng::Vec3 flight = eng::Vec3{velocity.x, 0, velocity.z}.normalized();
    // For flight along +z the axis is up x (0, 0, 1) = +x, so spin (4, 0, 0) gives 4, and the same
    // spin on a ball flying towards -z gives -4.
    return eng::Vec3::dot(spin, eng::Vec3::cross(eng::Vec3::up(), flight));
}

SpinMark::Kind SpinMark::kindOf(eng::Vec3 velocity, eng::Vec3 spin) {
    const float top = topSpinOf(velocity, spin), side = sideSpinOf(spin);
    if (std::max(std::fabs(top), std::fabs(side)) < kVisibleSpin) return Kind::None;
    // Side-spin has to be strictly larger, so a tie counts as top-spin or back-spin.
    if (std::fabs(side) > std::fabs(top)) return Kind::SideSpin;
    return top > 0 ? Kind::TopSpin : Kind::BackSpin;
}

eng::Color SpinMark::tint(eng::Vec3 velocity, eng::Vec3 spin, eng::Color base) {
    const float top = topSpinOf(velocity, spin), side = sideSpinOf(spin);
    const float strength = std::max(std::fabs(top), std::fabs(side));
    // This also keeps the division below from zero: past this line the two parts sum to at least
    // `kVisibleSpin`.
    if (strength < kVisibleSpin) return base;
    // Mixed spins mix their colours in proportion.
    const float sideShare = std::fabs(side) / (std::fabs(top) + std::fabs(side));
    const eng::Color along = top > 0 ? kTopSpinColour : kBackSpinColour;
    eng::Color c = mixColour(along, kSideSpinColour, sideShare);
    c.a = base.a;
    // The floor makes a spin that just counts readable: 0.5 rad/s would give a share of 0.07 but
    // gets 0.35. The share grows from about 2.45 rad/s and is full from 7.
    return mixColour(base, c, std::clamp(strength / kFullSpin, 0.35f, 1.0f));
}

void SpinMark::update() {
    if (!body_) return;
    const eng::Vec3 w = body_->angularVelocity();
    const float rate = w.magnitude();
    const float dt = eng::Time::deltaTime();
    // The step is multiplied on the left because the spin axis is in world space. At 2 rad/s and
    // 1/60 s it is 2 * 3 / 60 rad, about 5.7 degrees. The rate check guards `w / rate`, and
    // normalising keeps rounding errors from growing over many frames.
    if (rate > 1e-4f && dt > 0) turned_ = (eng::Quat::angleAxis(rate * kTurnGain * dt * kRadToDeg, w / rate) * turned_).normalized();
    if (eng::GameObject* m = mark.get()) m->transform().setRotation(turned_);
    const eng::Vec3 v = body_->velocity();
    if (trail_) trail_->setColour(tint(v, w, trailBase_));
    if (effect_) effect_->setColour(tint(v, w, effectBase_));
    placeBeads(tint(v, w, eng::Color::white()), kindOf(v, w) != Kind::None);
}

void SpinMark::placeBeads(eng::Color tinted, bool shown) {
    const int n = static_cast<int>(path_.size());
    pathHead_ = (pathHead_ + 1) % n;
    path_[static_cast<size_t>(pathHead_)] = transform().position();
    pathCount_ = std::min(pathCount_ + 1, n);
    for (int i = 0; i < kBeads; ++i) {
        eng::MeshRenderer* bead = beads[static_cast<size_t>(i)].get();
        if (!bead) continue;
        const int age = (i + 1) * kFramesPerBead;
        // Bead 7 looks back 16 frames, which is why the ring has 17 places. Until that many
        // positions are recorded, a bead stays hidden rather than jump to an unwritten place.
        const bool on = shown && age < pathCount_;
        if (bead->enabled() != on) bead->setEnabled(on);
        if (!on) continue;
        // Runs from 1 at the nearest bead to 0.125 at the last, so scale falls from 0.85 to about
        // 0.41 and alpha from 0.75 to about 0.09.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(kBeads);
        bead->transform().setPosition(path_[static_cast<size_t>((pathHead_ - age + n) % n)]);
        bead->transform().setLocalScale(eng::Vec3::one() * (0.35f + 0.5f * fade));
        eng::Color c = tinted;
        c.a = 0.75f * fade;
        bead->material().setColor(c);
    }
}
