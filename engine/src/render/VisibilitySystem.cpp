/*
 * Decides once per pass which renderers some enabled camera can see, and tells their behaviours
 * when that changes. Renderers register themselves and store their own list index, which makes
 * removal quick. Changes are first collected in changed_ and sent afterwards, so hooks may remove
 * renderers meanwhile.
 */
#include "engine/render/VisibilitySystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
struct CameraView {
    Plane planes[6];
    uint32_t mask;
};

void notify(Renderer& r, bool visible) {
    // Hooks may add components to the object; walk a snapshot.
    std::vector<Behaviour*> targets;
    r.gameObject().getComponents(targets);
    for (Behaviour* b : targets) {
        if (visible) b->onBecameVisible();
        else b->onBecameInvisible();
    }
}
}  // namespace

void VisibilitySystem::add_(Renderer& r) {
    // The index doubles as the membership flag, so adding twice has no effect.
    if (r.visibilityIndex_ >= 0) return;
    r.visibilityIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&r);
}

void VisibilitySystem::remove_(Renderer& r) {
    int i = r.visibilityIndex_;
    if (i < 0) return;
    Renderer* last = renderers_.back();
    // Fills the gap with the last entry: removing A from [A, B, C] gives [C, B], and C takes index
    // 0.
    renderers_[static_cast<size_t>(i)] = last;
    last->visibilityIndex_ = i;
    renderers_.pop_back();
    // Must follow the index update above, which writes to r itself when r is last.
    r.visibilityIndex_ = -1;
    for (Renderer*& c : changed_)
        if (c == &r) c = nullptr;
}

void VisibilitySystem::visibility() {
    const auto& cameras = Camera::allCameras();
    CameraView views[8];
    std::vector<CameraView> more;
    const size_t n = cameras.size();
    CameraView* v = views;
    if (n > 8) {
        more.resize(n);
        v = more.data();
    }
    for (size_t i = 0; i < n; ++i) {
        cameras[i]->frustumPlanes(v[i].planes);
        v[i].mask = cameras[i]->cullingMask();
    }

    changed_.clear();
    for (Renderer* r : renderers_) {
        const uint32_t bit = 1u << (r->gameObject().layer() & 31);
        bool seen = false;
        bool boundsReady = false;
        Bounds b;
        // Stops at the first camera that sees the renderer. Bounds are computed at most once, and
        // not at all if no mask includes the layer; with no cameras everything becomes unseen.
        for (size_t i = 0; i < n && !seen; ++i) {
            if (!(v[i].mask & bit)) continue;
            if (!boundsReady) {
                b = r->bounds();
                boundsReady = true;
            }
            seen = Camera::testPlanesAABB(v[i].planes, b);
        }
        if (seen != r->visible_) {
            r->visible_ = seen;
            changed_.push_back(r);
        }
    }
    // Notices go out after the pass, so hooks that move or disable renderers see a settled state.
    for (size_t i = 0; i < changed_.size(); ++i) {
        Renderer* r = changed_[i];
        if (r) notify(*r, r->visible_);
    }
    changed_.clear();
}

// The notice loop reads the size again each round, so clearing here also ends a pass in progress.
void VisibilitySystem::sceneWillUnload() { changed_.clear(); }

}  // namespace eng
