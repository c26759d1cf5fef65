/*
 * Links a drawable object to its material and to the visibility pass, which it joins on enable and
 * leaves on disable or destruction. The material may be shared or private, and ownMaterial_ tells
 * which.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/VisibilitySystem.h"

namespace eng {

Renderer::~Renderer() {
    // A negative index means the renderer is not registered.
    if (visibilityIndex_ >= 0 && Engine::exists())
        if (auto* vis = Engine::get().findModule<VisibilitySystem>()) vis->remove_(*this);
}

Material& Renderer::material() {
    // The first access copies the shared material, so edits through the returned reference do not
    // reach other renderers.
    if (!ownMaterial_) {
        material_ = std::make_shared<Material>(material_ ? *material_ : Material());
        ownMaterial_ = true;
    }
    return *material_;
}

void Renderer::setMaterial(const Material& m) {
    material_ = std::make_shared<Material>(m);
    ownMaterial_ = true;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // The next material() call will therefore copy again.
    ownMaterial_ = false;
}

Bounds Renderer::bounds() const { return localBounds_.transformed(transform().localToWorldMatrix()); }

void Renderer::onWorldEnable_() {
    if (Engine::exists()) Engine::get().module<VisibilitySystem>().add_(*this);
}

void Renderer::onWorldDisable_() {
    // Leaving the world forgets visibility without a notice; coming back starts unseen.
    visible_ = false;
    if (visibilityIndex_ >= 0 && Engine::exists())
        if (auto* vis = Engine::get().findModule<VisibilitySystem>()) vis->remove_(*this);
}

}  // namespace eng
