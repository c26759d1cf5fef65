#pragma once
/// Makes the puppet paddle look played: the opponent's body shuffles along the baseline with
/// the paddle "BatAI", its right arm reaches the paddle (the hand on the handle, solved from the
/// shoulder each frame), and a forehand or backhand swing plays when the return plane returns the
/// ball ("batAI_Sound" to "BatAI"). Purely visual: "BatAI" itself stays where its follower put it
/// and the drawn paddle (`blade`) moves with the swing.
///
/// Sits on "BatAI". Reused per legend with another look: only the meshes differ (see
/// `scenes::pieces::createOpponentFigure`).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class OpponentFigure : public eng::Behaviour {
public:
    /// The body (feet at its origin, facing -z), the two arm segments (each modelled from its
    /// joint along +z) and the drawn paddle (blade centre at its origin, forehand face +z,
    /// handle down -y) (set-up).
    eng::Ref<eng::GameObject> body;
    eng::Ref<eng::GameObject> upperArm;
    eng::Ref<eng::GameObject> forearm;
    eng::Ref<eng::GameObject> blade;
    /// Figure measures at build 1, metres (set-up; scaled by `build`).
    eng::Vec3 shoulder{-0.22f, 1.39f, 0.0f};
    float upperArmLength = 0.30f;
    float forearmLength = 0.33f;
    /// Where the hand holds the paddle, in paddle space.
    eng::Vec3 grip{0.0f, -0.135f, 0.0f};
    float build = 1.0f;
    /// The baseline the body stands on (z) and how far it may go sideways, step in towards the
    /// table and crouch to keep the paddle in reach.
    float baselineZ = 2.68f;
    float maxBodyX = 1.6f;
    float maxStepIn = 0.45f;
    float maxCrouch = 0.25f;
    /// Shuffle speed along the baseline, m/s.
    float shuffleSpeed = 2.6f;
    /// Paddles at x below this (towards the figure's right) are played on the forehand; a legend
    /// with its own pose threshold sets it to match.
    float forehandBelowX = 0.3f;
    /// Seconds of one swing (forward stroke and follow-through, then back to ready).
    float swingSeconds = 0.45f;

    OpponentFigure();
    void start() override;
    void lateUpdate() override;

    /// The return plane's return: starts a forehand or backhand swing by the paddle's side.
    void batAI_Sound();

    /// 0 at rest, rising through 1 over one swing.
    float swingPhase() const { return swing_ >= 0 ? swing_ / swingSeconds : 0.0f; }
    bool swinging() const { return swing_ >= 0; }
    bool forehand() const { return forehand_; }
    /// Where the hand is this frame (end of the forearm) and where the paddle's grip is.
    eng::Vec3 handPosition() const { return hand_; }
    eng::Vec3 gripPosition() const { return gripAt_; }

private:
    void placeBody(const eng::Vec3& paddle, float dt);
    eng::Vec3 shoulderAt(const eng::Vec3& bodyPosition) const;
    void placeBlade(const eng::Vec3& paddle);
    void placeArm();

    float bodyX_ = 0;
    float travelled_ = 0;
    float swing_ = -1;  // seconds into the swing; < 0 at rest
    bool forehand_ = true;
    eng::Vec3 hand_, gripAt_;
};
