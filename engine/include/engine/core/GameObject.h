#pragma once
/// A scene object: name, tag, layer, active flag, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace eng {

class Scene;

namespace detail {
template <class T> inline const char kTypeKey = 0;
}

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    /// Re-tags; the scene's tag index follows at once.
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs awake (first time), onEnable/onDisable down the hierarchy;
    /// deactivation stops the routines of the object and its children.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    /// Attaches a new component. During a scene set-up or `instantiate` its awake waits until
    /// the build is complete; otherwise it runs now (when the object is active).
    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) c->hooks_ = detail::hookMaskOf<T>();
        attach(std::move(owned), &detail::kTypeKey<T>);
        return c;
    }
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (c->typeKey_ == &detail::kTypeKey<T>) return static_cast<T*>(c.get());
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T> void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        getComponents(out);
        return out;
    }
    /// Depth-first, this object first; inactive children only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* p = getComponent<T>()) return p;
        for (Transform* ch : transform_.children())
            if (T* p = ch->gameObject().getComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T> void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents(out);
        for (Transform* ch : transform_.children())
            ch->gameObject().getComponentsInChildren(out, includeInactive);
    }
    template <class T> T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* p = t->gameObject().getComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls operation `op` on every behaviour of this (active) object that offers it.
    /// Returns how many received it.
    int sendMessage(std::string_view op, const Value& arg = {});
    /// As sendMessage, then down through the active children.
    int broadcastMessage(std::string_view op, const Value& arg = {});

    /// Lookups in the loaded scene (only active objects).
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    /// Keeps this root object (and its children) alive across scene loads.
    void dontDestroyOnLoad();
    bool persistent() const { return persistent_; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    GameObject(Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> c, const void* typeKey);
    void propagateActive(bool parentActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return owner_->getComponentInParent<T>(); }

}  // namespace eng
