#pragma once
/// The opponent's puppet paddle on "BatAI": stands on the opponent's baseline at the ball's
/// across-table position, clamped to a range that narrows while the ball travels to the player,
/// and turns to the forehand or backhand pose by a per-legend threshold. The return itself is
/// the return plane's; the paddle only has to be where the shot seems to come from.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/opponent/LegendFlags.h"

class BatFollowsBall : public eng::Behaviour {
public:
    /// Registers "LateUpdate", which the player's hit triggers send to follow at once.
    BatFollowsBall();

    /// Height clamp, metres; 1.2 and 1.2 on creation, not read by the follower.
    float minY = 1.2f;
    float maxY = 1.2f;
    /// Across-table clamp, metres; -1.4 and 1.4 on creation, narrowed per exchange.
    float minX = -1.4f;
    float maxX = 1.4f;

    /// Reference point from the scene set-up (metres); never written by the game.
    eng::Vec3 AnticipatedPos;
    /// Where the opponent's last shot is aimed on the player's half (metres, court frame).
    eng::Vec3 AnticipatedPosMS;

    /// Published by the ball every frame.
    bool ballOnMSCourt = false;  ///< ball z < 0
    bool ballOnAICourt = false;  ///< ball z > 0
    bool closingInAIS = false;   ///< ball z > 0.9
    bool towardsAI = false;      ///< ball velocity z > 0 (kept when it is 0)
    bool lowBall = false;        ///< ball y < 0.9

    /// The narrowed-range state of this exchange.
    bool readyToStopFollowing = false;
    /// Legend flags from the scene name on creation (normal legend scenes only).
    bool Oken = false;
    bool Grolt = false;
    bool Vorn = false;
    bool Lustro = false;
    bool Brisko = false;

    /// Present for the set-up, not used.
    eng::Ref<eng::GameObject> BatAI;
    bool allowedFollowing = false;
    eng::Ref<eng::Behaviour> _Batme_Trigger_III;
    eng::Ref<eng::Behaviour> _BatMe_Trigger_WL;

    void awake() override;
    /// Range update, then follow the live ball or the bypass ball.
    void lateUpdate() override;
    /// The same step, run at once (the "LateUpdate" message).
    void LateUpdate() { lateUpdate(); }

    /// Euler angles (degrees) of the pose at paddle x for these legend flags; empty when the
    /// pose is left as it was (the standard opponent at x = 0).
    static std::optional<eng::Vec3> poseFor(const LegendFlags& legend, float x);
    /// The paddle x at which the pose turns from one side to the other for these flags.
    static float poseSwitchX(const LegendFlags& legend);

    /// Baseline depth of the paddle, metres.
    static constexpr float kBaselineZ = 2.29f;

private:
    LegendFlags legend() const;
    void updateRange();
    float followHeight(float ballY) const;
    void placeAt(float ballX, float y);
};
