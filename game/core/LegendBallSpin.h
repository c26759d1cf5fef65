#pragma once
/// Shared implementation of the two legend spins (`BriskoBallSpins`, `LustroBallSpins`): in its
/// legend's normal scene, a bounce on the player's half puts a sidespin on the ball, a bounce
/// on the opponent's half takes it off, and while it spins the spin force bends it.
///
/// `Derived` provides: `static constexpr const char* kSceneName`, `bool& legendFlag()` (its
/// named flag), and `static float sideSpin(float ballX)` (the spin about z for a bounce at x).
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Magnus.h"
#include "game/core/Names.h"
#include "game/practice/HitCountDisplay.h"

template <class Derived>
class LegendBallSpin : public eng::Behaviour {
public:
    /// The ball's rigid body, taken on creation.
    eng::Ref<eng::Rigidbody> r;
    /// The ball spins sideways since its last bounce on the player's half.
    bool Spin = false;
    /// The object tagged "HitCountDisplay", found on creation.
    eng::Ref<eng::GameObject> HitCountDisplay;

    void awake() override {
        r = getComponent<eng::Rigidbody>();
        HitCountDisplay = eng::GameObject::findWithTag(tags::kHitCountDisplay);
        self().legendFlag() = eng::SceneManager::activeSceneName() == Derived::kSceneName;
    }

    void fixedUpdate() override {
        if (!Spin) return;
        if (eng::Rigidbody* body = r.get()) Magnus::addSpinForce(*body, self().MagnusConst);
    }

    void onCollisionEnter(const eng::Collision& collision) override {
        if (!collision.gameObject || !collision.gameObject->compareTag(tags::kTable)) return;
        if (!self().legendFlag() || rallyHits() <= 0) return;
        eng::Rigidbody* body = r.get();
        if (!body) return;
        const eng::Vec3 p = transform().position();
        if (p.z < 0.0f) {
            // Exactly on the centre line there is no side to spin away from.
            if (p.x != 0.0f) body->setAngularVelocity({0.0f, 0.0f, Derived::sideSpin(p.x)});
            Spin = true;
        } else if (p.z > 0.0f) {
            body->setAngularVelocity(eng::Vec3::zero());
            Spin = false;
        }
    }

protected:
    /// Sidespin rate about z, rad/s.
    static constexpr float kSideSpin = 2.0f;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    int rallyHits() const {
        eng::GameObject* holder = HitCountDisplay.get();
        auto* counter = holder ? holder->template getComponent<::HitCountDisplay>() : nullptr;
        return counter ? counter->HitCounts : 0;
    }
};
