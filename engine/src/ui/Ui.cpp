/*
 * Builds common UI objects in one call. A canvas comes with the raycaster that UiModule looks for
 * before testing it for hits, and an element gets its size and offset under the given parent with
 * the RectTransform's default anchors and pivot.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Engine.h"

namespace eng::ui {

GameObject* createCanvas(std::string name, int sortingOrder) {
    GameObject* go = createGameObject(std::move(name));
    auto* canvas = go->addComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->addComponent<GraphicRaycaster>();
    return go;
}

GameObject* createElement(std::string name, Transform& parent, Vec2 anchoredPosition, Vec2 size) {
    GameObject* go = createGameObject(std::move(name), &parent);
    RectTransform* rt = RectTransform::ensure(*go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(anchoredPosition);
    return go;
}

GameObject* createEventSystem(std::string name) {
    GameObject* go = createGameObject(std::move(name));
    go->addComponent<EventSystem>();
    return go;
}

}  // namespace eng::ui
