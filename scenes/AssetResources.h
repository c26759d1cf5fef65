#pragma once
/// The procedural art and sound registered as engine resources, so scenes and back ends load
/// them by path: meshes (`assets::Mesh`) under "Meshes/...", sprites (`eng::Sprite`) under
/// their "Sprites/..." paths with their pixels (`assets::Image`) under "Images/" + the same
/// path, and sounds (`eng::AudioClip`) under "Sounds/...". Everything is generated lazily on
/// first load. Registered once at start-up by this library; call again after
/// `Resources::clear()`.
#include <string>

namespace scenes {

namespace meshes {
inline constexpr const char* kTable = "Meshes/Table";
inline constexpr const char* kNet = "Meshes/Net";
inline constexpr const char* kBall = "Meshes/Ball";
inline constexpr const char* kBallOrange = "Meshes/BallOrange";
/// The ball's printed mark (spin view), in the ball's frame.
inline constexpr const char* kBallMark = "Meshes/BallMark";
inline constexpr const char* kOpponent = "Meshes/Opponent";
/// The building: boards, stands, towers; the floor and walls behind them are
/// `kStadiumBackdrop`, the people on the stands `kCrowd`.
inline constexpr const char* kStadium = "Meshes/Stadium";
inline constexpr const char* kStadiumBackdrop = "Meshes/StadiumBackdrop";
/// The crowd's cards, textured with `textures::kCrowdAtlas`.
inline constexpr const char* kCrowd = "Meshes/Crowd";
inline constexpr const char* kShopShelf = "Meshes/ShopShelf";
/// "Meshes/Paddle_Base", "Meshes/Paddle_Vozivude", ... by profile number 1..6.
std::string paddle(int kind);
/// "Meshes/Opponent_Legend_01" ... "_12": the legend figures, `index` 0..11.
std::string legendFigure(int index);
}  // namespace meshes

namespace textures {
inline constexpr const char* kCrowdAtlas = "Textures/CrowdAtlas";
}  // namespace textures

/// Prefix of the pixel resources behind sprite and texture paths.
inline constexpr const char* kImagePrefix = "Images/";

/// Registers every generator (idempotent) and the mesh bounds provider of MeshRenderer.
void registerAssetResources();

}  // namespace scenes
