/*
 * Holds a button's click handlers and decides whether it may be clicked and how it is tinted. An
 * entry is a plain function, an operation on one behaviour, or a message to a game object; invoke
 * picks the kind from the fields that are set. press is the gate in front of invoke and does
 * nothing while the button is not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

int ButtonClickedEvent::addListener(std::function<void()> fn) {
    // Ids come from nextId_; 0 is the answer for a refused handler.
    if (!fn) { Log::error("Button: empty click handler ignored"); return 0; }
    entries_.push_back({nextId_, std::move(fn), {}, {}, {}, {}});
    return nextId_++;
}

int ButtonClickedEvent::addCall(Behaviour* target, std::string op, Value arg) {
    if (!target || op.empty()) { Log::error("Button: click handler without target or operation ignored"); return 0; }
    entries_.push_back({nextId_, {}, Ref<Behaviour>(target), {}, std::move(op), std::move(arg)});
    return nextId_++;
}

int ButtonClickedEvent::addMessage(GameObject* target, std::string op, Value arg) {
    if (!target || op.empty()) { Log::error("Button: click message without target or operation ignored"); return 0; }
    entries_.push_back({nextId_, {}, {}, Ref<GameObject>(target), std::move(op), std::move(arg)});
    return nextId_++;
}

void ButtonClickedEvent::removeListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void ButtonClickedEvent::removeAllListeners() { entries_.clear(); }

void ButtonClickedEvent::invoke() const {
    // A handler may change the list (or destroy the button); run the list as it was.
    std::vector<Entry> run = entries_;
    // Working from the copy, a handler removed by an earlier one still runs this time, and one
    // added now waits for the next click.
    for (const Entry& e : run) {
        if (e.fn) {
            e.fn();
        } else if (!e.op.empty() && e.object == nullptr && !(e.behaviour == nullptr)) {
            if (!e.behaviour->callOp(e.op, e.arg))
                Log::error("Button: behaviour on '", e.behaviour->name(), "' has no operation '", e.op, "'");
        } else if (!(e.object == nullptr)) {
            if (e.object->sendMessage(e.op, e.arg) == 0)
                Log::error("Button: no behaviour on '", e.object->name(), "' took '", e.op, "'");
        } else {
            Log::warning("Button: target of '", e.op, "' no longer exists; skipped");
        }
    }
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    // Forgets the pointer holding the button, so switching it back on does not show the old press.
    if (!on) pressedBy_ = -1;
}

bool Button::isInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // One active group with interactable off, on the button or on an ancestor, is enough to block
    // it.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const auto* g = t->gameObject().getComponent<CanvasGroup>(); g && g->isActiveAndEnabled() && !g->interactable)
            return false;
    return true;
}

bool Button::press() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

Color Button::currentTint() const {
    // Disabled wins over pressed.
    const Color& c = !isInteractable() ? colors.disabledColor : (isPressed() ? colors.pressedColor : colors.normalColor);
    return c * colors.colorMultiplier;
}

}  // namespace eng
