#pragma once
/// Shared pieces of every stadium scene: the stadium with table, net and floor, the match
/// camera on its holder, the scene-kind marker and the court's marker objects. Each function
/// creates one object (tree) and returns its root; the scene set-ups compose them.
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

class What_Scene_Is_This;

namespace scenes::pieces {

/// The table surface's and the floor's bounciness (averaged with the ball's 0.9: a table bounce
/// keeps 0.875 of the speed, a regulation ball's rebound).
inline constexpr float kTableBounciness = 0.85f;
inline constexpr float kFloorBounciness = 0.6f;
/// Playing pose of the main camera: behind the player's end, looking down the table.
inline constexpr eng::Vec3 kCameraPosition{0, 2.15f, -3.63f};
inline constexpr float kCameraPitchDegrees = 18.0f;
inline constexpr float kCameraFieldOfView = 47.0f;

/// Table (tag "Table"), net and floor (tag "Ground") with their colliders, and the stadium around.
void createCourt(eng::Scene& scene);
/// The stadium ("Stadium") with its floor and walls and the people on the stands as children,
/// all static.
eng::GameObject* createStadium(eng::Scene& scene);
/// "CameraHolder" at the origin with the main camera (tag "MainCamera") at its playing pose;
/// returns the camera object.
eng::GameObject* createMatchCamera(eng::Scene& scene);
/// The scene-kind marker (tag "What_Scene"); the caller sets its flags.
What_Scene_Is_This* createSceneKindMarker(eng::Scene& scene);
/// The four depth markers behind the player's end that define the invisible-block bands.
void createDepthMarkers(eng::Scene& scene);
/// Name of the stadium's sound bed object.
inline constexpr const char* kStadiumSound = "Stadium_Sound";
/// Which music comes in under the stadium's crowd.
enum class StadiumMusic { Match, WarmUp };
/// The stadium's sound bed on `go`: the crowd murmurs from the moment `go` is active and settles
/// to half, and the music fades in under it: the match's after the walk-in and the first serves
/// (14 s), the warm-up's at once (1 s). A full stadium is not silent between the strokes.
void addStadiumSound(eng::GameObject& go, StadiumMusic music);
/// `kStadiumSound`, an object with the bed, playing from the scene's start.
eng::GameObject* createStadiumSound(eng::Scene& scene, StadiumMusic music);
/// An empty object with a tag, at a position.
eng::GameObject* createTagged(eng::Scene& scene, const char* name, const char* tag, const eng::Vec3& at);

}  // namespace scenes::pieces
