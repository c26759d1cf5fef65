#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Rigidbody;
}

/// On the live ball: publishes where it is each frame (which half, low, closing in on the
/// opponent, and over the player's half its depth band against the invisible blocks) to the
/// opponent's paddle and the third-collision checkers.
class PingPong_Location : public eng::Behaviour {
public:
    eng::Ref<eng::Rigidbody> Rb;
    /// Depth markers tagged "Empty_Centre", "Empty_Front", "Empty_Back", "Empty_ForeFront",
    /// found on creation.
    eng::Ref<eng::GameObject> _Empty_Centre;
    eng::Ref<eng::GameObject> _Empty_Front;
    eng::Ref<eng::GameObject> _Empty_Back;
    eng::Ref<eng::GameObject> _Empty_ForeFront;
    /// The object tagged "Third_Collision_Checker", found on creation.
    eng::Ref<eng::GameObject> _Thrid_Collision_Checker;

    /// Over the player's half (z < 0) / the opponent's half (z > 0).
    bool MySide = false;
    bool AISide = false;
    /// Depth band of the ball over the player's half; kept while it is over the other half.
    bool betweenTwoIBs_Ball = false;
    bool _infrontofIBs_Ball = false;
    bool behindIbs_Ball = false;
    bool Right_Of_Axis_Ball = false;
    bool Left_Of_Axis_Ball = false;

    /// Distances from "Empty_Centre" to the front, back and fore-front markers and to the
    /// ball, metres.
    float _Displacement_Front = 0.0f;
    float _Displacement_Back = 0.0f;
    float _Displacement_ForeFront = 0.0f;
    float _Displacement_Ball = 0.0f;

    void awake() override;
    void update() override;

private:
    void publishToOpponentPaddle(const eng::Vec3& position, float vz);
    void updateDepthBands(const eng::Vec3& position);
    void publishToThirdCollisionCheckers();
};
