#pragma once
/// The stroke detector on the object tagged "PlayerBehaviourDetector": at the player's return the
/// ball's tracker writes `_BallCollisionPos` and calls the checks; a recognised topspin,
/// step-around forehand or drop shot then floats its label up the screen once, adds one to
/// `specScore` and to the profile's lifetime counter. The flags also steer the opponent's return
/// angle, the return sound and the ball's trail while they last.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "game/core/Pong_Sound.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/player/InputControls4StadiumV.h"

class PlayerBehaviourDetector : public eng::Behaviour {
public:
    /// Registers the checks and the four "…BackToFalse" operations.
    PlayerBehaviourDetector();

    /// The four stroke flags; set by the checks, cleared when the rising labels arrive
    /// (`BlockOnBounce`: 1 s after its check).
    bool TopSpin = false;
    bool StepArdFH = false;
    bool DropShot = false;
    bool BlockOnBounce = false;

    /// Where the ball was at the return (metres, court frame); written by the ball's tracker.
    eng::Vec3 _BallCollisionPos;

    /// The player's paddle (set-up).
    eng::Ref<eng::GameObject> BatMe;
    /// Two depth markers (set-up); their distance is the reference length L of the checks.
    eng::Ref<eng::GameObject> EmptyFront;
    eng::Ref<eng::GameObject> EmptyBack;
    /// Screen objects whose heights are the labels' top and bottom positions (set-up).
    eng::Ref<eng::GameObject> EmptySpecUpperPos;
    eng::Ref<eng::GameObject> EmptySpecBottomPos;
    /// The floating labels (set-up).
    eng::Ref<eng::GameObject> TopSpin_label;
    eng::Ref<eng::GameObject> Step_Around_FH_label;
    eng::Ref<eng::GameObject> DropShot_label;

    /// One count per rise of the topspin, step-around and drop-shot labels; true on creation.
    bool allowedRePos1 = true;
    bool allowedRePos2 = true;
    bool allowedRePos3 = true;
    /// Strokes recognised in this scene; read by the lesson grading. 0 with every scene.
    int specScore = 0;

    /// The object tagged "Table" and its bounce sound, found on creation; the sound's last
    /// contact point is the bounce the block check measures from.
    eng::Ref<eng::GameObject> Table;
    eng::Ref<Pong_Sound> Pong_Sound_Of_Table_Script;
    /// The opponent's paddle follower; taken from "BatAI" on creation unless the set-up gave one.
    eng::Ref<BatFollowsBall> _BatFollowsBall;
    /// Present for the set-up, not used.
    eng::Ref<InputControls4StadiumV> _InputControls4StadiumV;
    /// Left-handed play (the "leftHanded" setting, read on creation): the backhand side is +x.
    bool leftHanded = false;

    void awake() override;
    /// Labels and counters of the three floating strokes.
    void update() override;

    /// `TopSpin` when the paddle is more than 0.7 L from the ball at the return.
    void TopspinCheck();
    /// `StepArdFH` when, in addition, the paddle is at x < -0.7 (far on the backhand side; x > 0.7
    /// for a left-handed player).
    void StepArdFHCheck();
    /// `BlockOnBounce` (only without `TopSpin`) when the return was taken less than 0.8 m from the
    /// last table contact; that distance always schedules `BlockOnBounceBackToFalse` after 1 s.
    void BlockOnBounceCheck();
    /// `DropShot` when the opponent's anticipated position is nearer the net than z = 0.8.
    void DropshotCheck();

    void TopSpinBackToFalse() { TopSpin = false; }
    void StepArdFHBackToFalse() { StepArdFH = false; }
    void DropShotBackToFalse() { DropShot = false; }
    void BlockOnBounceBackToFalse() { BlockOnBounce = false; }

    /// One rising step of `Label`: activates it and moves it a 10 x frame-time fraction towards
    /// the top height; on arrival (within 0.05) hides it and the step-around label and clears
    /// the three floating flags together. Then waits one frame and ends.
    eng::Routine LerpUP(eng::Ref<eng::GameObject> Label);

    /// Fraction of L beyond which the paddle is far from the ball.
    static constexpr float kFarFraction = 0.7f;
    /// Paddle x below which a far return is a step-around forehand.
    static constexpr float kStepAroundX = -0.7f;
    /// Distance (metres) from the last bounce within which a return is a block on the bounce.
    static constexpr float kBlockDistance = 0.8f;
    /// How long a block on the bounce lasts, seconds of game time.
    static constexpr float kBlockDuration = 1.0f;
    /// Anticipated z of the opponent's paddle below which a return is a drop shot.
    static constexpr float kDropShotZ = 0.8f;
    /// Rising speed factor (per second) and the arrival distance of the labels.
    static constexpr float kLabelRiseRate = 10.0f;
    static constexpr float kLabelArrival = 0.05f;

private:
    /// Which profile counter a floating stroke raises.
    enum class Counter { TopSpin, StepAroundFH, DropShot };
    /// The per-frame rule of one floating stroke.
    void runLabel(bool& flag, bool relightWhileShown, eng::GameObject* label, bool& allowed, Counter counter);
    void countStroke(Counter counter);
    /// Distance of the paddle from the ball at the return, or a negative value without a paddle.
    float paddleToBall() const;
    float referenceLength() const;
    /// The paddle's distance counts as far; false (and logged) without the set-up objects.
    bool paddleFar(const char* check) const;
};
