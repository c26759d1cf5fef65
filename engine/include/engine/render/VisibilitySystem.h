#pragma once
/// Frame step 8: decides which renderers are seen by at least one enabled camera whose
/// culling mask has the renderer's layer, and sends onBecameVisible / onBecameInvisible to the
/// behaviours of the renderer's object on a change (invisible only after it had been visible).
/// Geometry only, so it runs headless. Obtained with `Engine::get().module<VisibilitySystem>()`;
/// renderers register themselves.
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Renderer;

class VisibilitySystem : public EngineModule {
public:
    void visibility() override;
    void sceneWillUnload() override;

    /// Renderers currently taking part (enabled on active objects).
    int rendererCount() const { return static_cast<int>(renderers_.size()); }

private:
    friend class Renderer;
    void add_(Renderer& r);
    void remove_(Renderer& r);
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> changed_;
};

}  // namespace eng
