/*
 * Builds the object that judges the player's strokes and the three captions it can show. The
 * detector is tagged, pointed at objects looked up in the scene by tag, and given texts placed on
 * the caller's canvas or panel. Those scene objects must exist before the call, because the
 * lookups happen once, here.
 */
#include "scenes/pieces/StrokePieces.h"

#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/UiPieces.h"

namespace scenes::pieces {

eng::GameObject* createStrokeDetector(eng::Scene& scene, eng::Transform& ui, eng::Color labelColor) {
    eng::GameObject* go = createTagged(scene, "PlayerBehaviourDetector", tags::kPlayerBehaviourDetector, {});
    auto* detector = go->addComponent<PlayerBehaviourDetector>();
    detector->BatMe = scene.findWithTag(tags::kPlayerBatHolder);
    detector->EmptyFront = scene.findWithTag(tags::kEmptyFront);
    detector->EmptyBack = scene.findWithTag(tags::kEmptyBack);
    // Two empty texts serve purely as position markers 120 units apart, at heights 200 and 80, and
    // show nothing.
    detector->EmptySpecUpperPos = &text(ui, "SpecUpper", {0, 200}, {10, 10}, 10, "")->gameObject();
    detector->EmptySpecBottomPos = &text(ui, "SpecBottom", {0, 80}, {10, 10}, 10, "")->gameObject();
    detector->TopSpin_label = &text(ui, "TopSpinLabel", {0, 80}, {600, 90}, 54, "Topspin!")->gameObject();
    detector->Step_Around_FH_label = &text(ui, "StepAroundLabel", {0, 80}, {700, 90}, 54, "Step-around forehand!")->gameObject();
    detector->DropShot_label = &text(ui, "DropShotLabel", {0, 80}, {600, 90}, 54, "Drop shot!")->gameObject();
    // Hidden until their stroke: a label left on keeps its stroke's flag lit.
    for (eng::GameObject* label : {detector->TopSpin_label.get(), detector->Step_Around_FH_label.get(), detector->DropShot_label.get()}) {
        // The text builder takes no colour, so it is set on the component afterwards.
        label->getComponent<eng::Text>()->color = labelColor;
        label->setActive(false);
    }
    return go;
}

}  // namespace scenes::pieces
