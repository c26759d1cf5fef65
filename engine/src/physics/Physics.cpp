/*
 * Forwards static physics calls to the implementation inside the engine's PhysicsWorld module and
 * keeps no state of its own. Setters check their input first and log and drop bad values, so the
 * layer table is indexed only with 0 to 31.
 */
#include "engine/physics/Physics.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
detail::PhysicsWorldImpl& world() { return Engine::get().module<PhysicsWorld>().impl(); }
bool validLayer(int l) { return l >= 0 && l < 32; }
}  // namespace

Vec3 Physics::gravity() { return world().gravity; }

void Physics::setGravity(const Vec3& g) {
    if (!g.isFinite()) {
        Log::error("Physics: non-finite gravity refused");
        return;
    }
    world().setGravity(g);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::error("Physics.ignoreLayerCollision: layers ", a, ", ", b, " outside 0..31");
        return;
    }
    auto& w = world();
    // Both rows are written to keep the table symmetric: ignoring 2 and 5 sets bit 5 in row 2 and
    // bit 2 in row 5.
    if (ignore) {
        w.ignore[a] |= 1u << b;
        w.ignore[b] |= 1u << a;
    } else {
        w.ignore[a] &= ~(1u << b);
        w.ignore[b] &= ~(1u << a);
    }
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    // Layers out of range read as not ignored, without a log entry.
    if (!validLayer(a) || !validLayer(b)) return false;
    return world().layersIgnored(a, b);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return world().raycast(ray, maxDistance, layerMask, &hit);
}

bool Physics::raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    return world().raycast(ray, maxDistance, layerMask, nullptr);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> out;
    world().raycastAll(ray, maxDistance, layerMask, out);
    return out;
}

}  // namespace eng
