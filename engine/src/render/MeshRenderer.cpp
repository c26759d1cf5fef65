/*
 * Stores a mesh path and takes its bounds from one shared provider; without a provider or an
 * answer, the previous bounds stay.
 */
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {
MeshRenderer::BoundsProvider& provider() {
    static MeshRenderer::BoundsProvider p;
    return p;
}
}  // namespace

void MeshRenderer::setMesh(std::string path) {
    mesh_ = std::move(path);
    Bounds b;
    if (provider() && provider()(mesh_, b)) setLocalBounds(b);
}

void MeshRenderer::setBoundsProvider(BoundsProvider p) { provider() = std::move(p); }

}  // namespace eng
