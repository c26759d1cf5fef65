/*
 * Ties the engine's colliders and rigid bodies to the Bullet objects that stand for them.
 * PhysicsWorldImpl owns the proxies through unique_ptr, while proxies point at each other, at
 * their component and at the world with raw pointers that keep nothing alive. A body has no Bullet
 * object of its own: it reaches one through the collider proxy chosen as its driver. Collisions
 * and triggers are held as pair states and events, so that gathering and dispatching can be
 * separate steps.
 */
#pragma once
// Bullet-side state of the physics module. Private: only engine/src/physics includes it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
class ConstantForce;
class Behaviour;
}

namespace eng::detail {

struct PhysicsWorldImpl;
struct BodyProxy;

struct ColliderProxy {
    Collider* owner = nullptr;
    PhysicsWorldImpl* world = nullptr;
    uint32_t id = 0;
    // Declared before object on purpose: members die in reverse order, so the collision object,
    // which holds a plain pointer to its shape, goes first.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when it drives a body
    BodyProxy* body = nullptr;                  // the body that carries it, if any
    bool driver = false;
    bool dirty = true;  // rebuild the Bullet object before the next step
    int layer = 0;
    Vec3 offset;        // scaled local centre
    Vec3 scale{1, 1, 1};
    Vec3 lastPos;
    Quat lastRot;
    bool poseKnown = false;
};

struct BodyProxy {
    Rigidbody* owner = nullptr;
    PhysicsWorldImpl* world = nullptr;
    ColliderProxy* driver = nullptr;
    Vec3 stepVelocity;  // velocity at the start of the step
    Vec3 startPos;      // for the swept trigger test
    Vec3 lastPos;       // bodies without collider
    Quat lastRot;
    // The cast is unchecked and holds only because a driver's object is built as a btRigidBody.
    // The result is null without a driver, and also while the driver has no Bullet object, so
    // callers must test it.
    btRigidBody* rigid() const { return driver ? static_cast<btRigidBody*>(driver->object.get()) : nullptr; }
};

enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

// Holds raw proxy pointers, so an entry must be gone before either proxy is destroyed.
struct PairState {
    ColliderProxy* a;
    ColliderProxy* b;
    uint32_t stamp;
    bool trigger;
};

struct Event {
    EventKind kind;
    Ref<Collider> a, b;
    Collision forA;  // the collision as seen by a (b's side is derived by flipping)
};

struct PhysicsWorldImpl {
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addConstantForce(ConstantForce& f);
    void removeConstantForce(ConstantForce& f);
    /// Rebuilds the colliders carried by `rb`'s object tree (flags, mass, kinematic, CCD).
    void refreshTree(GameObject& root);
    void markDirty(Collider& c);
    void updateMaterial(Collider& c);

    void step(float dt);
    void syncIn(float dt, bool forStep);
    void writeBack(float dt);
    bool objectsAlreadyOverlap(ColliderProxy* a, ColliderProxy* b) const;
    bool objectsStillOverlap(ColliderProxy* a, ColliderProxy* b) const;
    bool firstOfObjectsThisStep(EventKind kind, ColliderProxy* a, ColliderProxy* b);
    void gatherEvents();
    void dispatchEvents();

    // Row a holds one bit for each layer b, and only that row is read, so an ignored pair needs
    // its bit set in both rows to give the same answer in either order. With ignore[3] = 0x20,
    // layersIgnored(3, 5) is true. The & 31 wraps layer 35 to 3 and keeps the index inside the
    // array.
    bool layersIgnored(int a, int b) const { return (ignore[a & 31] >> (b & 31)) & 1u; }
    void setGravity(const Vec3& g);

    bool raycast(const Ray& ray, float maxDistance, uint32_t mask, RaycastHit* hit);
    void raycastAll(const Ray& ray, float maxDistance, uint32_t mask, std::vector<RaycastHit>& out);
    bool raycastSingle(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit);

    // Bullet
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    // The order of these members matters: they are destroyed from the last up, so the world goes
    // before the solver, broadphase and dispatcher it points to, and the configuration goes last.
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBoxCF, boxSphereCF;  // outlive the dispatcher
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    Vec3 gravity{0, -9.81f, 0};
    uint32_t ignore[32] = {};
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<ConstantForce*> constantForces;
    std::vector<PairState> pairs;
    struct ObjectEvent {
        EventKind kind;
        const GameObject *x, *y;
    };
    std::vector<ObjectEvent> objectEvents;  // trigger events between objects this step
    std::vector<Event> events;
    size_t eventCount = 0;
    std::vector<Behaviour*> scratchTargets;
    std::vector<const btCollisionObject*> sweptTriggers;
    Collision flipped;
    uint32_t stamp = 0;
    uint32_t nextId = 1;
    bool dispatching = false;

private:
    void build(ColliderProxy& p);
    void destroyObject(ColliderProxy& p);
    void poseOf(const ColliderProxy& p, btTransform& out) const;
    // Relies on each object's user pointer being set to its ColliderProxy; the cast cannot detect
    // anything else.
    ColliderProxy* proxyOf(const btCollisionObject* o) const {
        return static_cast<ColliderProxy*>(o->getUserPointer());
    }
    void touch(ColliderProxy* a, ColliderProxy* b, bool trigger, const btPersistentManifold* m);
    Event& pushEvent(EventKind kind, ColliderProxy* a, ColliderProxy* b);
    void fillContacts(Event& e, ColliderProxy* a, ColliderProxy* b, const btPersistentManifold* m);
    void deliver(EventKind kind, Collider& self, Collider& other, const Collision& c);
    void sweepTriggers(BodyProxy& b);
};

}  // namespace eng::detail
