#pragma once
/// A clickable control: interactable switch, ordered click handlers and tint colours.
///
/// Handlers run in the order added, each once per click. A handler is a callable, or an
/// operation called by name on a behaviour (`Behaviour::callOp`) or on every behaviour of an
/// object (`GameObject::sendMessage`). A handler whose target died is skipped with a warning;
/// an unknown operation is logged. Handlers added or removed during a click apply from the next.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "engine/math/Math.h"

namespace eng {

class Graphic;

/// Tints multiplied into the target graphic's colour by state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
};

/// Ordered list of click handlers.
class ButtonClickedEvent {
public:
    /// Adds a callable; returns its id for removal.
    int addListener(std::function<void()> fn);
    /// Calls `op` on `target` (by name) with `arg`.
    int addCall(Behaviour* target, std::string op, Value arg = {});
    /// Sends `op` to every behaviour of `target` that offers it.
    int addMessage(GameObject* target, std::string op, Value arg = {});
    void removeListener(int id);
    void removeAllListeners();
    int count() const { return static_cast<int>(entries_.size()); }
    /// Runs every handler once, in order.
    void invoke() const;

private:
    struct Entry {
        int id;
        std::function<void()> fn;
        Ref<Behaviour> behaviour;
        Ref<GameObject> object;
        std::string op;
        Value arg;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

class Button : public Component {
public:
    ColorBlock colors;
    ButtonClickedEvent onClick;
    /// The graphic the tint applies to; defaults to the Image/Text on the same object.
    Graphic* targetGraphic = nullptr;

    /// Whether clicks run; also needs every enclosing CanvasGroup interactable. Default true.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    /// Interactable here and in every enclosing CanvasGroup, and active and enabled.
    bool isInteractable() const;
    /// Runs the click handlers when `isInteractable()`; returns whether it did.
    bool press();
    /// True while a pointer that went down on it is still down.
    bool isPressed() const { return pressedBy_ >= 0; }
    /// Tint for the current state (normal, pressed, disabled).
    Color currentTint() const;

private:
    friend class UiModule;
    bool interactable_ = true;
    int pressedBy_ = -1;
};

}  // namespace eng
