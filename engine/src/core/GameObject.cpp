/*
 * Keeps a game object's tag, layer and active state, and passes messages to its behaviours. A
 * change of activeSelf_ is combined with the parent's state and carried down the subtree, and the
 * scene hears of each object whose effective state flips. Components are owned here but announced
 * to the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // The old tag is kept because the scene needs it to update its index; the new one is already
    // stored by then.
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    scene_->indexTag(this, old);
}

void GameObject::setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    // A root has no parent to switch it off, so it counts as having an active one.
    propagateActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::propagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        scene_->activationChanged(*this, now);
    }
    // Indexed walk: hooks may add children while we go.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->owner_->propagateActive(activeInHierarchy_);
}

void GameObject::attach(std::unique_ptr<Component> c, const void* typeKey) {
    Component* raw = c.get();
    // Owner and key are set before the scene is told, so it is handed a complete component.
    raw->owner_ = this;
    raw->typeKey_ = typeKey;
    components_.push_back(std::move(c));
    scene_->componentAttached(raw);
}

// Disabled behaviours are called too, as only the object's active state is tested. The result
// counts those that have the operation.
int GameObject::sendMessage(std::string_view op, const Value& arg) {
    if (!activeInHierarchy_) return 0;
    int n = 0;
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()))
            if (b->callOp(op, arg)) ++n;
    return n;
}

int GameObject::broadcastMessage(std::string_view op, const Value& arg) {
    if (!activeInHierarchy_) return 0;
    int n = sendMessage(op, arg);
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        n += transform_.children_[i]->owner_->broadcastMessage(op, arg);
    return n;
}

GameObject* GameObject::find(std::string_view nameOrPath) { return Engine::get().scene().find(nameOrPath); }
GameObject* GameObject::findWithTag(std::string_view tag) { return Engine::get().scene().findWithTag(tag); }
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::get().scene().findGameObjectsWithTag(tag, out);
    return out;
}

void GameObject::dontDestroyOnLoad() {
    // The mark goes on the root, even when a child makes the call.
    GameObject* root = &transform_.root().gameObject();
    root->persistent_ = true;
}

}  // namespace eng
