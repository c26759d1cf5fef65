/*
 * Forwards identity queries to the owning game object and tracks whether the component counts as
 * live in the world. setEnabled goes through refreshWorldState_, which compares the wanted state
 * with inWorld_ and calls a hook only when they differ.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view tag) const { return owner_->compareTag(tag); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshWorldState_();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::refreshWorldState_() {
    bool want = enabled_ && attached_ && owner_->activeInHierarchy() && !destroyRequested_;
    if (want && !inWorld_) {
        if (auto* b = dynamic_cast<Behaviour*>(this); b && !b->hasAwoken()) return;  // awake first
        // Set before the hook, so a hook that disables its own component gets the matching disable
        // call.
        inWorld_ = true;
        onWorldEnable_();
    } else if (!want && inWorld_) {
        inWorld_ = false;
        onWorldDisable_();
    }
}

}  // namespace eng
