#pragma once
#include <functional>
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

/// Draws a mesh resource ("Meshes/Table"). Headless it only carries the mesh path and bounds.
class MeshRenderer : public Renderer {
public:
    /// Resource path of the mesh. Setting it takes the mesh's local bounds from the bounds
    /// provider when one is installed (else the bounds stay as they are).
    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string path);

    /// Installed by the asset layer: local bounds of a mesh path, false when unknown.
    using BoundsProvider = std::function<bool(const std::string& path, Bounds& out)>;
    static void setBoundsProvider(BoundsProvider provider);

private:
    std::string mesh_;
};

}  // namespace eng
