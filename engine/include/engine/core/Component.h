#pragma once
/// Anything attached to a game object: behaviours, colliders, renderers, cameras, UI elements...
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    const std::string& name() const;

    /// Components with an enabled switch (behaviours, colliders, renderers, cameras, UI...).
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

protected:
    /// Called by the engine when the component starts or stops taking part in the world
    /// (object active in the hierarchy and component enabled), and once before deletion.
    virtual void onWorldEnable_() {}
    virtual void onWorldDisable_() {}
    /// After construction on its object, before any awake.
    virtual void onAttach_() {}

private:
    friend class GameObject;
    friend class Scene;
    void refreshWorldState_();
    GameObject* owner_ = nullptr;
    const void* typeKey_ = nullptr;
    bool enabled_ = true;
    bool inWorld_ = false;
    bool attached_ = false;
};

}  // namespace eng
