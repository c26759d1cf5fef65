#pragma once
/// Pieces of the rally: the managers every rally behaviour finds by tag, the score displays,
/// the aim points and serve cubes, the player's paddle holder with paddle, invisible blocks and
/// maneuver plane, the opponent's paddle and return plane, and the serve launchers.
#include "engine/core/Scene.h"
#include "game/rally/NetBand.h"

namespace scenes::pieces {

/// Layers of the rally objects. The hit-volume switches act on layer 10 against 21 (the
/// paddle), and against 14, 15, 17, 18, 19 (the five invisible blocks).
namespace rallylayers {
inline constexpr int kPaddle = netband::kPaddleLayer;
inline constexpr int kBlockRight = 14, kBlockLeft = 15, kBlockRightFront = 17, kBlockLeftFront = 18, kBlockForeFront = 19;
inline constexpr int kOpponent = 20;
inline constexpr int kReturnPlane = 9;
}  // namespace rallylayers

/// The profile holder (unless the scene has one), the rally hit counter, the last-touch register, the lost-ball manager
/// and the third-collision checkers.
void createRallyManagers(eng::Scene& scene);
/// A screen canvas with the two score displays (tags "MyScoreText", "AIScoreText") on their
/// panels, the total checker and the hit counter's text; returns the canvas.
eng::GameObject* createScoreBoard(eng::Scene& scene);
/// The rally aim points and the serve cubes that double as the serve aim points.
void createAimPointsAndServeCubes(eng::Scene& scene);
/// The player's paddle holder (tag "Player_Bat_Holder") with the paddle, the five invisible
/// blocks, the maneuver plane and the court-mode switches; returns the holder. Call after
/// `createOpponent`: the hit triggers hold its return plane.
eng::GameObject* createPlayerPaddle(eng::Scene& scene);
/// The opponent figure with its paddle (tag "BatAI") and the rally return plane (tag "PlaneAI").
void createOpponent(eng::Scene& scene);
/// The opponent's serve launchers A and B on "BallLaunchEmpty" and the player's on
/// "BallLaunchEmptyMe". Call after `createAimPointsAndServeCubes`: the cubes are their landing
/// spots.
void createServeLaunchers(eng::Scene& scene);

}  // namespace scenes::pieces
