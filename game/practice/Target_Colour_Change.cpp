/*
 * Recolours the object's own mesh through the emission colour of its material; colliders without
 * the practice ball's tag are ignored.
 */
#include "game/practice/Target_Colour_Change.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Names.h"

void Target_Colour_Change::start() { setColour(_cyan); }

void Target_Colour_Change::setColour(const eng::Color& c) {
    if (auto* mesh = getComponent<eng::MeshRenderer>()) mesh->material().setColor(eng::Material::kEmissionColor, c);
}

void Target_Colour_Change::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag(tags::kPingPongBallP)) return;
    setColour(_green);
    startRoutine(Turn_Cyan());
}

eng::Routine Target_Colour_Change::Turn_Cyan() {
    // Each entry starts its own wait, so after hits at 0 s and 0.1 s the first routine restores
    // cyan at 0.2 s.
    co_await eng::waitRealtime(0.2f);
    setColour(_cyan);
}
