/*
 * Shifts canvases in the drawing order and moves objects between two layers, through four small
 * behaviours that share no state.
 */
#include "game/ui/ChangeSortingOrder.h"

#include "engine/core/GameObject.h"

ChangeSortingOrder::ChangeSortingOrder() {
    TT_OP(ChangeSortingOrder, SortingOrderIncrease);
    TT_OP(ChangeSortingOrder, SortingOrderDecrease);
}
void ChangeSortingOrder::SortingOrderIncrease() {
    if (auto* c = getComponent<eng::Canvas>()) ++c->sortingOrder;
}
void ChangeSortingOrder::SortingOrderDecrease() {
    if (auto* c = getComponent<eng::Canvas>()) --c->sortingOrder;
}

// The search starts at the parent, so a canvas on this object itself is passed over; without a
// parent or a canvas above it, nothing changes.
void IncreaseSortingOrder::awake() {
    const eng::Transform* parent = transform().parent();
    if (auto* c = parent ? parent->gameObject().getComponentInParent<eng::Canvas>() : nullptr) ++c->sortingOrder;
}

setFadeSortOrder::setFadeSortOrder() { TT_OP(setFadeSortOrder, changeSortOrder); }
void setFadeSortOrder::changeSortOrder() {
    // Sets an absolute order, so repeated calls leave it at 1, unlike the steps above.
    if (eng::Canvas* c = _FadeCanvas.get()) c->sortingOrder = 1;
}

ChangeCanvasLayer::ChangeCanvasLayer() {
    TT_OP(ChangeCanvasLayer, changeCanvasLayerToUI2);
    TT_OP(ChangeCanvasLayer, changeCanvasLayerToUI);
}
void ChangeCanvasLayer::changeCanvasLayerToUI2() { gameObject().setLayer(kUi2Layer); }
void ChangeCanvasLayer::changeCanvasLayerToUI() { gameObject().setLayer(kUiLayer); }
