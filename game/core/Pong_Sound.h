#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace eng {
class AudioSource;
}

/// On the table: the bounce sound, and where the rally ball last bounced (read by the stroke
/// detector's block check).
class Pong_Sound : public eng::Behaviour {
public:
    /// The table's sound source (set-up; its own source when left empty).
    eng::Ref<eng::AudioSource> PongSound;
    /// Contact point of the last bounce of a "PingPongBall".
    eng::Vec3 ballTableCollisionPos;

    static constexpr float kBounceVolume = 0.1f;

    void awake() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};
