#pragma once
/// The hand that holds the player's paddle in left-handed play: fingers that ride on the paddle
/// (a child of it) and a forearm whose fist closes on the grip, reaching back towards the left
/// side of a player standing behind the paddle. Each frame after the paddle has moved it
/// places the forearm and shows both exactly while the paddle itself is drawn. Purely visual: no
/// collider, nothing the rally reads.
///
/// Sits on the forearm object (modelled from the elbow along +z, the fist `reach` ahead).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class PaddleHand : public eng::Behaviour {
public:
    /// The paddle ("Player_Bat") and the fingers on it (set-up).
    eng::Ref<eng::GameObject> paddle;
    eng::Ref<eng::GameObject> fingers;
    /// Where the fist closes, in paddle space, and how far ahead of the elbow it is (metres).
    eng::Vec3 grip{0.0f, -0.135f, 0.0f};
    float reach = 0.32f;
    /// Where the elbow goes from the grip, along the main camera's level heading: it drops
    /// `elbowDrop` and comes back `elbowBack` (per metre of forearm, before normalising) and
    /// leans sideways towards the player's left side, `bodySide` metres right of the camera
    /// (negative: left), by at most `maxLean`. So the arm runs down and back out of the picture,
    /// from the right of a paddle held far out on the forehand, across the body on the backhand.
    float elbowDrop = 0.55f;
    float elbowBack = 0.55f;
    float bodySide = -0.22f;
    float maxLean = 0.6f;

    void lateUpdate() override;

    /// The grip this frame, world space.
    eng::Vec3 gripPosition() const { return gripAt_; }

private:
    void show(bool shown);
    eng::Vec3 gripAt_;
};
