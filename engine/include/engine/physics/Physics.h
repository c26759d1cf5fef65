#pragma once
/// Physics module: rigid bodies, colliders, triggers, layers and ray casts (Bullet underneath,
/// never visible to game code). This header includes the whole module.
///
/// World rules
/// - Fixed step 0.02 s, run after the behaviours' fixedUpdate. Gravity (0, -9.81, 0).
/// - Before each step the poses of colliders and kinematic bodies are read from their
///   transforms; after it dynamic bodies write theirs back.
/// - Events (trigger and collision enter/stay/exit) are buffered during the step and sent
///   after it to every behaviour of both objects, disabled ones included; inactive objects
///   get nothing. At least one side needs a rigid body. A collider that leaves the world
///   (disabled, deactivated, destroyed) drops its contacts without exit events; when it comes
///   back while overlapping, it enters again.
/// - The 32 x 32 layer ignore table is read at every step for every pair, overlapping or not:
///   an ignored pair sends exit at the next step, and enter again once no longer ignored.
/// - Combined bounciness and friction are the averages of the two colliders' materials.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// World gravity, m/s². Default (0, -9.81, 0). Non-finite values are refused (logged).
    static Vec3 gravity();
    static void setGravity(const Vec3& g);

    /// Makes layers a and b (0..31) ignore each other (symmetric). Takes effect at the next step.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);

    /// Closest hit of the ray within `maxDistance` among enabled colliders whose layer is in
    /// `layerMask`, triggers included.
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static bool raycast(const Ray& ray, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    /// Every hit along the ray (one per collider), nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace eng
