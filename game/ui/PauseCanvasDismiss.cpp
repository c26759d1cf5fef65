/*
 * Puts a scene into its paused look once, through four independent lookups. A missing object or
 * component skips only its own step, and nothing here switches the parts back on.
 */
#include "game/ui/PauseCanvasDismiss.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"
#include "game/player/InputControls4StadiumV.h"

void PauseCanvasDismiss::awake() {
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kPauseCanvas))
        if (auto* c = go->getComponent<eng::Canvas>()) c->setEnabled(false);
    if (eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder))
        if (auto* input = holder->getComponent<InputControls4StadiumV>()) input->setEnabled(false);
    // Only the renderer is disabled; the paddle object itself stays active.
    if (eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat))
        if (auto* mesh = bat->getComponentInChildren<eng::MeshRenderer>()) mesh->setEnabled(false);
    // Components that are not Behaviours fail the cast and are left as they are.
    if (eng::GameObject* manager = eng::GameObject::find(objects::kBatInvisibleManager))
        for (const auto& c : manager->components())
            if (auto* b = dynamic_cast<eng::Behaviour*>(c.get())) b->setEnabled(false);
}
