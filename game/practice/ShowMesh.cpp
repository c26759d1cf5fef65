/*
 * Toggles the drawing component and leaves the object's active state alone; a mesh renderer takes
 * precedence over a graphic, and a null object is ignored.
 */
#include "game/practice/ShowMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"

namespace practice {

void showMesh(eng::GameObject* go, bool on) {
    if (!go) return;
    if (auto* mesh = go->getComponent<eng::MeshRenderer>())
        mesh->setEnabled(on);
    else if (auto* g = go->getComponent<eng::Graphic>())
        g->setEnabled(on);
}

}  // namespace practice
