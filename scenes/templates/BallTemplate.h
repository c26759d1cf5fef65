#pragma once
/// The ball template: every live ball of a rally is built from it by `instantiate`.
///
/// Recipe: a dynamic body (mass, drag, continuous collision so it cannot tunnel through table,
/// net, floor or return planes), a solid sphere of the ball's radius with the ball's material, a
/// slightly larger trigger sphere (so a paddle's hit volume registers before the solid contact),
/// the ball mesh with its bounds (visibility decides when a ball is lost), the plain trail and
/// the trail effect, one sound source, the flight tracking, spin and lifetime behaviours and
/// every shot family.
///
/// Set-up values and why:
/// - Mass 2.7 g, the regulation ball. The spin force is MagnusConst x (v x w) newtons, so its
///   constants are sized for this mass (the class defaults 0.9 / 0.9 / 0.1 would throw a 2.7 g
///   ball around at hundreds of g).
/// - `Magnus.MagnusConst` 6e-5: a ball that picked up the bounce spin limit (7 rad/s) and
///   leaves the table at ~4-5 m/s feels about 0.6 m/s^2, bending its path by ~5-8 cm over the
///   rest of a table length: visible in the arc, never a different shot.
/// - `BriskoBallSpins.MagnusConst` 4e-3 and `LustroBallSpins.MagnusConst` 1.5e-3: the legend
///   sidespin (2 rad/s about z) pushes sideways in proportion to the ball's vertical speed, so a
///   bounce on the player's half breaks ~10-20 cm (Da Brisko, who also picks the direction at
///   random) or ~4-8 cm (De Lustro, the subtler one) before the ball reaches the paddle.
/// - Linear drag 0.05 1/s: a ~1 % shorter flight over 0.5 s, small enough that the launches,
///   which are solved without drag, still land on their aim points within a few centimetres.
/// - Angular drag 0.05 and the spin limit 7 rad/s (engine defaults): spin from bounces lasts a
///   rally leg without growing.
/// - Ball material: bounciness 0.9, friction 0.2 (averaged with the table's, a lively bounce
///   that puts some spin on).
/// - Layer 10 (`layers::kBall`): the layer whose pairs the net-band and hit-trigger switches toggle.
/// - `PingPong_Direction.RNG_Change_Ball_Tag` 0: the first return never makes the opponent miss.
///   `timeScaling` 1.
/// - Starting `LaunchAngle`s: `PingPong_Behaviour_T` 14 (the opponent's plain return; the
///   return plane overwrites it per shot), `PingPong_Behaviour_TSM` 11.5 (the player's return
///   before any fast or slow swipe), `PingPong_Behaviour_S1` 20 (the player's serve onto the
///   opponent's half), `PingPong_Behaviour_L` 14, `PingPong_Behaviour_LMe` 10.5,
///   `PingPong_Behaviour_RS` 12 (a flat return of serve), `PingPong_Behaviour_Bot` 30.
#include <string>

#include "engine/core/Scene.h"
#include "game/core/Names.h"
#include "game/extras/ExtrasSettings.h"

namespace scenes {

struct BallTemplateOptions {
    /// Tag of the new ball: "PingPongBall" for rallies, "PPBall_ThrowIn" for a serve throw-in.
    std::string tag = tags::kPingPongBall;
    /// Also count paddle contacts with `HitCounts`; a ball that has it and the return tracking
    /// counts each return twice, so only drills without return tracking want it.
    bool countPaddleContacts = false;
    /// Demonstration rally ball: plays its own bounce on the table.
    bool demonstrationSound = false;
    /// The printed mark that turns with the spin, and the spin-tinted trail (the "spinView" setting).
    bool spinView = extras::spinViewOn();
};

/// The solid radius and the trigger radius, metres.
inline constexpr float kBallTriggerRadius = 0.03f;
inline constexpr float kBallMass = 0.0027f;
inline constexpr float kBallDrag = 0.05f;
inline constexpr float kBallBounciness = 0.9f;
inline constexpr float kBallFriction = 0.2f;
inline constexpr float kBallMagnusConst = 6.0e-5f;
inline constexpr float kBriskoMagnusConst = 4.0e-3f;
inline constexpr float kLustroMagnusConst = 1.5e-3f;

/// The ball template with these options (name "PingPongBall").
eng::Prefab makeBallPrefab(BallTemplateOptions options = {});

}  // namespace scenes
