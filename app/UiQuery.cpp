/*
 * Finds interface objects by key and tells whether a tap on them would arrive. The test follows
 * the route of a real tap: the object must be active, shown and on the screen, and a raycast at
 * its tap point must hit the object or the button it belongs to. The same clipped centre serves
 * the test and the scripted tap, so both speak about the same pixel. The list of tappable buttons
 * applies this test to the live scene.
 */
#include "app/UiQuery.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace app {

namespace {

/// The object whose button a tap on `go` presses (its own or the nearest above), or nullptr.
const eng::GameObject* buttonObject(const eng::GameObject& go) {
    // Walks up from the object itself and passes over buttons that are inactive or disabled, so an
    // outer button can still be found.
    for (const eng::Transform* t = &go.transform(); t; t = t->parent())
        if (const auto* b = t->gameObject().getComponent<eng::Button>(); b && b->isActiveAndEnabled()) return &t->gameObject();
    return nullptr;
}

bool isBelowOrSame(const eng::GameObject& child, const eng::GameObject& ancestor) {
    for (const eng::Transform* t = &child.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// One disabled canvas anywhere above hides the object. Without any canvas the result is false as
// well, since nothing would draw it.
bool canvasesShown(const eng::GameObject& go) {
    bool any = false;
    for (const eng::Transform* t = &go.transform(); t; t = t->parent())
        if (const auto* c = t->gameObject().getComponent<eng::Canvas>()) {
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

// On a 1280 wide screen, x = -50 with width 200 becomes x = 0 with width 150. A rectangle wholly
// outside would get a negative size, which is cut to 0.
eng::Rect onScreen(const eng::Rect& r) {
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
    const float x1 = std::min(r.x + r.width, w), y1 = std::min(r.y + r.height, h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

eng::GameObject* findUiObject(std::string_view key) {
    if (!eng::Engine::exists() || key.empty()) return nullptr;
    // The lookup by name comes first, so a tag is tried only when that finds nothing.
    if (eng::GameObject* go = eng::GameObject::find(key)) return go;
    return eng::GameObject::findWithTag(key);
}

std::string pathOf(const eng::GameObject& go) {
    std::string path = go.name();
    // Puts each parent's name in front up to the root, giving a form like Canvas/Menu/Play.
    for (const eng::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

UiObjectInfo describe(const eng::GameObject& go) {
    UiObjectInfo info;
    info.name = go.name();
    info.path = pathOf(go);
    // An object without a rectangle or a text keeps the default values of these fields.
    if (const auto* rt = go.getComponent<eng::RectTransform>()) info.rect = rt->screenRect();
    if (const auto* text = go.getComponentInChildren<eng::Text>()) info.text = text->text;
    return info;
}

eng::Vec2 tapPoint(const eng::GameObject& go) {
    const auto* rt = go.getComponent<eng::RectTransform>();
    // Uses the centre of the visible part: the rectangle from -50 to 150 is tapped at x = 75, not
    // at its true centre of 50.
    return rt ? onScreen(rt->screenRect()).center() : eng::Vec2{};
}

// Returns the first obstacle found, or an empty string when a tap would arrive. The order matters:
// the rectangle must be known to exist and be visible before its centre is used for the raycast.
std::string whyNotTappable(const eng::GameObject& go) {
    if (!go.activeInHierarchy()) return "not active";
    const auto* rt = go.getComponent<eng::RectTransform>();
    if (!rt) return "not a user-interface object";
    if (!canvasesShown(go)) return "its canvas is hidden";
    const eng::Rect visible = onScreen(rt->screenRect());
    // Less than one pixel in either direction leaves nothing to hit.
    if (visible.width < 1 || visible.height < 1) return "off the screen";
    if (const auto* b = go.getComponentInParent<eng::Button>(); b && !b->isInteractable()) return "not interactable";
    if (!eng::EventSystem::current()) return "the user interface takes no input (no event system, or a scene load is under way)";
    auto* ui = eng::Engine::get().findModule<eng::UiModule>();
    eng::Graphic* hit = ui ? ui->raycast(tapPoint(go)) : nullptr;
    if (!hit) return "nothing that takes a tap at its centre";
    const eng::GameObject& hitObject = hit->gameObject();
    const eng::GameObject* target = buttonObject(go);
    // With a button, a hit counts when it leads to the same button: tapping an icon inside Play
    // may hit Play's label. Without one, the hit must be the object or something below it.
    if (target ? buttonObject(hitObject) == target : isBelowOrSame(hitObject, go)) return {};
    return "covered by \"" + pathOf(hitObject) + "\"";
}

std::vector<UiObjectInfo> interactableObjects() {
    std::vector<UiObjectInfo> out;
    if (!eng::Engine::exists()) return out;
    std::vector<eng::Button*> buttons;
    for (eng::GameObject* root : eng::Engine::get().scene().rootObjects()) root->getComponentsInChildren(buttons);
    // The raycast in whyNotTappable leaves out buttons that lie under a dialog, even when they are
    // interactable themselves.
    for (const eng::Button* b : buttons)
        if (b->isInteractable() && whyNotTappable(b->gameObject()).empty()) out.push_back(describe(b->gameObject()));
    return out;
}

}  // namespace app
