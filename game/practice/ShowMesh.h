#pragma once
namespace eng {
class GameObject;
}

namespace practice {
/// Shows or hides a label or coach piece: its mesh in the court, else its picture or text on
/// the screen.
void showMesh(eng::GameObject* go, bool on);
}  // namespace practice
