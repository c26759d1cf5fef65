#pragma once
/// Shared body of `OnPlaneAICol` and `OffPlaneAICol`: the plane's box collider, taken on
/// creation, switched on or off.
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

template <bool kEnable>
class PlaneColliderSwitch : public eng::Behaviour {
public:
    /// The plane's box collider (taken from the object on creation).
    eng::Ref<eng::BoxCollider> boxCol;

    void awake() override { boxCol = getComponent<eng::BoxCollider>(); }

protected:
    void apply(const char* op) {
        // A caller may reach the switch before its object first woke up.
        if (!boxCol.get()) boxCol = getComponent<eng::BoxCollider>();
        if (eng::BoxCollider* c = boxCol.get()) {
            c->setEnabled(kEnable);
            return;
        }
        eng::Log::error(op, ": \"", gameObject().name(), "\" has no box collider");
    }
};
