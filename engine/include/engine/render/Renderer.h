#pragma once
/// Base of everything drawn in the 3D scene, and the render module's table of contents
/// (includes Material and MeshRenderer).
///
/// A renderer carries its local bounds even without a GPU back end, so visibility
/// (`onBecameVisible` / `onBecameInvisible`) is computed headless. Other kinds (trails, 3D text)
/// subclass Renderer and report their own local bounds with `setLocalBounds`.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace eng {

class VisibilitySystem;

class Renderer : public Component {
public:
    ~Renderer() override;

    /// This renderer's own material: the first call copies the shared one, so changes do not
    /// reach other renderers.
    Material& material();
    void setMaterial(const Material& m);
    /// The material as shared with other renderers (may be null: drawn with the default).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> m);

    /// Bounds in the object's local frame. Default: unit cube at the origin.
    const Bounds& localBounds() const { return localBounds_; }
    void setLocalBounds(const Bounds& b) { localBounds_ = b; }
    /// World axis-aligned bounds from the current transform.
    Bounds bounds() const;

    /// True while at least one enabled camera that draws this layer sees the bounds
    /// (updated once per frame, after lateUpdate).
    bool isVisible() const { return visible_; }

    /// Draw order inside the same queue, higher later. Default 0.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    /// Whether the renderer draws shadows / receives them (back end hint). Default true.
    bool castShadows = true;
    bool receiveShadows = true;
    /// Never moves and keeps its look (back end hint): the renderer may light it once with the
    /// fixed light and merge it with the other static renderers. Default false.
    bool isStatic = false;

protected:
    Renderer() = default;
    void onWorldEnable_() override;
    void onWorldDisable_() override;

private:
    friend class VisibilitySystem;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    Bounds localBounds_{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    int sortingOrder_ = 0;
    bool visible_ = false;
    int visibilityIndex_ = -1;
};

}  // namespace eng

#include "engine/render/MeshRenderer.h"
