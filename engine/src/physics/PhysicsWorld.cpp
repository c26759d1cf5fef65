/*
 * Runs the simulation on Bullet and keeps it in step with the game's transforms, rigidbodies and
 * colliders. Each collider has a proxy that owns its Bullet object; one collider on a body's own
 * game object becomes the driver, the btRigidBody the solver moves, and the body's others are
 * carried along. A step copies poses, forces and velocities in, simulates, writes the result back,
 * turns contacts into enter, stay and exit events, and then delivers them. The pair list with its
 * step stamp remembers who was touching between steps. Ray casts sync poses first, so they see
 * moves made since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/LayerMask.h"

namespace eng {

namespace detail {

namespace {

// Collision groups: triggers never pair with static geometry, static never with static.
constexpr int kGroupStatic = 1 << 6;
// Bits 6 to 9 lie above the default filter groups of Bullet, which use bits 0 to 5.
constexpr int kGroupStaticTrigger = 1 << 7;
constexpr int kGroupBody = 1 << 8;
constexpr int kGroupBodyTrigger = 1 << 9;
constexpr int kAllGroups = kGroupStatic | kGroupStaticTrigger | kGroupBody | kGroupBodyTrigger;

// Half thickness of the flat (mesh) collider: thin enough to read as a surface.
constexpr float kQuadHalfThickness = 0.0005f;
// A collision counts while the surfaces are within this gap (Bullet keeps contacts a little apart).
constexpr float kContactOffset = 0.001f;
// Below this approach speed a contact does not bounce (keeps resting bodies quiet), m/s.
constexpr float kBounceThreshold = 0.5f;
// Resting bodies slower than this fall asleep (after Bullet's two seconds), m/s and rad/s.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }
btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat quat(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}
Vec3 absVec(const Vec3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Replaces Bullet's default of multiplying the two values: 0.8 and 0.4 give 0.6 here, where the
// product would be 0.32.
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// Per-step damping factor that matches drag as "v *= 1 / (1 + drag * dt)".
float dampingFor(float drag, float dt) {
    if (drag <= 0.0f) return 0.0f;
    float perStep = 1.0f / (1.0f + drag * dt);
    // Bullet scales velocity by (1 - damping)^dt each step, so this solves for the damping that
    // gives perStep. With drag 1 and dt 0.02, perStep is 0.9804 and the damping about 0.628;
    // 0.372^0.02 is 0.9804 again. The match holds only when the world steps with the same dt.
    return mathf::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

// The layer table is read here at every step, for every overlapping pair; Bullet's own
// pair filter only runs when a pair is created, so it cannot see a change mid-overlap.
class LayerDispatcher : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* cfg, PhysicsWorldImpl& w) : btCollisionDispatcher(cfg), world_(w) {
        setNearCallback(&LayerDispatcher::nearCallback);
    }
    bool layersCollide(const btCollisionObject* a, const btCollisionObject* b) const {
        auto* pa = static_cast<const ColliderProxy*>(a->getUserPointer());
        auto* pb = static_cast<const ColliderProxy*>(b->getUserPointer());
        // Objects without a proxy have no layer to look up, so they count as colliding.
        return !(pa && pb && world_.layersIgnored(pa->layer, pb->layer));
    }
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return layersCollide(a, b) && !sameBody(a, b) && btCollisionDispatcher::needsCollision(a, b);
    }
    /// Colliders of one body never meet: a ball's trigger sphere always overlaps its solid one.
    static bool sameBody(const btCollisionObject* a, const btCollisionObject* b) {
        auto* pa = static_cast<const ColliderProxy*>(a->getUserPointer());
        auto* pb = static_cast<const ColliderProxy*>(b->getUserPointer());
        // The body must be non-null, or two colliders without a body would compare equal and pass
        // for parts of one body.
        return pa && pb && pa->body && pa->body == pb->body;
    }
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        auto& self = static_cast<LayerDispatcher&>(d);
        auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        const bool collide = self.layersCollide(a, b);
        // An ignored pair must not keep last step's contacts, or the solver would still push.
        // A trigger pair starts each step without them too: kept points only refresh their depth
        // along the old normal, so a ball sliding out sideways would stay "inside" for ~0.25 m.
        if (pair.m_algorithm && (!collide || !a->hasContactResponse() || !b->hasContactResponse())) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        // The pair stays in the broadphase, so it collides again in the first step after the table
        // allows it.
        if (!collide) return;
        // The default callback asks needsCollision, and that is where pairs from the same body are
        // dropped.
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

private:
    PhysicsWorldImpl& world_;
};

// Bullet's speculative contacts drop restitution, which would kill the ball's bounce after a
// fast approach. Continuous bodies instead rely on the motion clamp in integrateTransforms:
// the body stops at the time of impact and bounces from a real contact in the next step.
class World : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// Collects the trigger volumes that a fast body's sphere passes on its way through one step. The
// pointers have no defaults, so sweepTriggers must set all four before the sweep runs.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* me;
    const BodyProxy* self;
    const LayerDispatcher* dispatcher;
    std::vector<const btCollisionObject*>* out;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Objects with a contact response are solid; they are left to the simulation's own
        // contacts.
        if (o == me || o->hasContactResponse()) return false;
        // The body's own trigger volumes overlap the swept sphere from the start: skipping them
        // saves a penetration solve every step.
        if (auto* p = static_cast<const ColliderProxy*>(o->getUserPointer()); p && p->body == self) return false;
        // This override replaces Bullet's own group and mask test, so the test is repeated here,
        // in both directions.
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask) || !(m_collisionFilterGroup & proxy->m_collisionFilterMask))
            return false;
        return dispatcher->layersCollide(me, o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (std::find(out->begin(), out->end(), r.m_hitCollisionObject) == out->end()) out->push_back(r.m_hitCollisionObject);
        // The closest fraction stays at its initial 1, so Bullet does not cut off volumes that lie
        // behind the first one hit.
        return m_closestHitFraction;  // keep collecting every hit
    }
};

// Ray callback with two modes: by default it keeps the nearest hit in best; with all set it
// gathers one hit per collider into hits, which the caller must supply. Collision groups play no
// part, so a ray meets triggers as well as solid colliders.
struct MaskedRay : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool all = false;
    btVector3 from, to;
    struct Hit {
        const btCollisionObject* object;
        btScalar fraction;
        btVector3 normal;
    };
    std::vector<Hit>* hits = nullptr;
    Hit best{nullptr, 1, {}};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* p = static_cast<const ColliderProxy*>(o->getUserPointer());
        // Layer 3 with mask 8 gives 8 >> 3 = 1, a hit. The & 31 keeps the shift within 32 bits.
        // Refusing objects without a proxy lets fillHit use the proxy unchecked.
        return p && ((mask >> (p->layer & 31)) & 1u);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // A local normal only needs the rotation, because scale is baked into the shapes and not
        // into the object's transform.
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Hit h{r.m_collisionObject, r.m_hitFraction, n};
        m_collisionObject = r.m_collisionObject;
        if (all) {
            // If a collider is reported more than once, only its nearest hit is kept.
            auto it = std::find_if(hits->begin(), hits->end(), [&](const Hit& o) { return o.object == h.object; });
            if (it == hits->end()) hits->push_back(h);
            else if (h.fraction < it->fraction) *it = h;
            return m_closestHitFraction;
        }
        best = h;
        // Shrinking the closest fraction makes Bullet drop anything farther away, so a later call
        // is always nearer and best can be overwritten without a comparison.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Turns a fraction of the ray into world values. The length must be the distance between from and
// to: a fraction of 0.25 on a ray of length 20 gives a distance of 5. A collider without a body
// yields a null rigidbody.
void fillHit(const MaskedRay::Hit& h, const btVector3& from, const btVector3& to, float length, RaycastHit& out) {
    auto* p = static_cast<const ColliderProxy*>(h.object->getUserPointer());
    out.point = vec(from.lerp(to, h.fraction));
    out.normal = vec(h.normal.normalized());
    out.distance = static_cast<float>(h.fraction) * length;
    out.collider = p->owner;
    out.rigidbody = p->body ? p->body->owner : nullptr;
    out.transform = &p->owner->transform();
}

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl() {
    // These two callbacks are globals in Bullet, so they apply to every Bullet world in the
    // process.
    gCalculateCombinedRestitutionCallback = &averageRestitution;
    gCalculateCombinedFrictionCallback = &averageFriction;
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<LayerDispatcher>(config.get(), *this);
    // The ball against a box (table, net, floor, paddle volumes) is the most common pair: the
    // closed-form sphere-box test is exact and far cheaper than the general GJK/EPA one.
    sphereBoxCF = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphereCF = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    // The algorithm expects the sphere first; this flag tells it that the box comes first in this
    // order.
    boxSphereCF->m_swapped = true;
    // Bullet looks algorithms up by the ordered pair of shape types, so both orders have to be
    // registered.
    dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBoxCF.get());
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphereCF.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps raw pointers to these four objects, so it is created after them and must be
    // destroyed before them.
    world = std::make_unique<World>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity(bt(gravity));
    // Bullet now refreshes bounds only for active objects. Static and sleeping ones that are moved
    // by code rely on the updateSingleAabb call in syncIn.
    world->setForceUpdateAllAabbs(false);
    // The motion clamp passes over hits where the movement into the surface is smaller than this,
    // so the value is kept small.
    world->getDispatchInfo().m_allowedCcdPenetration = 0.0001f;
    world->getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Bullet objects leave the world while it still exists. Clearing proxy_ makes removeCollider
    // and removeBody return early for components that outlive this world.
    for (auto& p : colliders) {
        destroyObject(*p);
        p->owner->proxy_ = nullptr;
    }
    for (auto& b : bodies) b->owner->proxy_ = nullptr;
    colliders.clear();
    bodies.clear();
    world.reset();
}

// Bodies are built with BT_DISABLE_WORLD_GRAVITY, so the world's value never reaches them and each
// one is set here by its own useGravity. Waking them matters too: a sleeping body would otherwise
// ignore the new gravity.
void PhysicsWorldImpl::setGravity(const Vec3& g) {
    gravity = g;
    world->setGravity(bt(g));
    for (auto& b : bodies)
        if (btRigidBody* r = b->rigid()) {
            r->setGravity(b->owner->useGravity() ? bt(g) : btVector3(0, 0, 0));
            r->activate();
        }
}

// ---- membership ----

void PhysicsWorldImpl::addCollider(Collider& c) {
    if (c.proxy_) return;
    auto p = std::make_unique<ColliderProxy>();
    p->owner = &c;
    p->world = this;
    // Ids only grow, which gives touch a fixed order for the two colliders of a pair.
    p->id = nextId++;
    c.proxy_ = p.get();
    // The proxy sits behind a unique_ptr, so this address stays valid when the vector grows;
    // components, pairs and Bullet user pointers rely on that.
    ColliderProxy* raw = p.get();
    colliders.push_back(std::move(p));
    build(*raw);
}

void PhysicsWorldImpl::removeCollider(Collider& c) {
    // Also runs from destructors while the object is half torn down: touch no component.
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    // Read before destroyObject, which clears both driver and body.
    BodyProxy* body = p->driver ? p->body : nullptr;
    destroyObject(*p);
    // Contacts of a collider that leaves are dropped silently: it enters again when it returns.
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(), [&](const PairState& s) { return s.a == p || s.b == p; }),
                pairs.end());
    c.proxy_ = nullptr;
    // This frees the proxy, so it comes after the pair list and the component have let go of their
    // raw pointers to it.
    colliders.erase(std::find_if(colliders.begin(), colliders.end(), [&](auto& u) { return u.get() == p; }));
    // Another collider of the body may take over driving it: rebuilt before the next step.
    if (body)
        for (auto& q : colliders)
            if (q->body == body) {
                // The proxy itself survives along with its pair entries, so a contact that lasts
                // through the rebuild is reported as stay and not as a second enter.
                destroyObject(*q);
                q->dirty = true;
            }
}

void PhysicsWorldImpl::addBody(Rigidbody& rb) {
    if (rb.proxy_) return;
    auto b = std::make_unique<BodyProxy>();
    b->owner = &rb;
    b->world = this;
    b->lastPos = rb.transform().position();
    b->lastRot = rb.transform().rotation();
    rb.proxy_ = b.get();
    bodies.push_back(std::move(b));
    // Colliders registered before this body were built as static objects; rebuilding them attaches
    // them and lets one of them become the driver.
    refreshTree(rb.gameObject());
}

void PhysicsWorldImpl::removeBody(Rigidbody& rb) {
    // As removeCollider: may run from a destructor, so carried colliders are rebuilt later.
    BodyProxy* b = rb.proxy_;
    if (!b) return;
    for (auto& p : colliders)
        if (p->body == b) {
            // Also clears p->body, so no collider still points at the body proxy when it is erased
            // below.
            destroyObject(*p);
            p->dirty = true;
        }
    rb.proxy_ = nullptr;
    bodies.erase(std::find_if(bodies.begin(), bodies.end(), [&](auto& u) { return u.get() == b; }));
}

// Only the raw pointer is kept, and each step dereferences it, so a force must be removed before
// it is destroyed.
void PhysicsWorldImpl::addConstantForce(ConstantForce& f) { constantForces.push_back(&f); }
void PhysicsWorldImpl::removeConstantForce(ConstantForce& f) {
    constantForces.erase(std::remove(constantForces.begin(), constantForces.end(), &f), constantForces.end());
}

void PhysicsWorldImpl::refreshTree(GameObject& root) {
    std::vector<Collider*> found;
    root.getComponentsInChildren(found, true);
    // All objects go before any is rebuilt. In a single pass, a collider rebuilt early could find
    // the driver slot still held by one that is about to be destroyed.
    for (Collider* c : found)
        if (c->proxy_) destroyObject(*c->proxy_);
    for (Collider* c : found)
        if (c->proxy_) build(*c->proxy_);
}

void PhysicsWorldImpl::markDirty(Collider& c) {
    // The rebuild waits for the next syncIn, from a step or a ray cast, so several changes in a
    // row cost one rebuild.
    if (c.proxy_) c.proxy_->dirty = true;
}

void PhysicsWorldImpl::updateMaterial(Collider& c) {
    ColliderProxy* p = c.proxy_;
    // Nothing is lost when there is no object yet, because build reads the material itself.
    if (!p || !p->object) return;
    p->object->setRestitution(c.material().bounciness);
    p->object->setFriction(c.material().friction);
}

// Takes the collider out of Bullet but keeps its proxy; calling it twice does no harm. The object
// leaves the world before it is freed, and it is freed before the shape it points to. The driver
// slot has to be released while p.body is still set.
void PhysicsWorldImpl::destroyObject(ColliderProxy& p) {
    if (!p.object) return;
    if (auto* r = btRigidBody::upcast(p.object.get())) world->removeRigidBody(r);
    else world->removeCollisionObject(p.object.get());
    if (p.driver && p.body && p.body->driver == &p) p.body->driver = nullptr;
    p.object.reset();
    p.shape.reset();
    p.driver = false;
    p.body = nullptr;
}

// Computes the Bullet pose from lastPos and lastRot, so callers update those first. The offset is
// already scaled but not yet rotated: position {5, 0, 0}, offset {0, 1, 0} and half a turn about z
// give the origin {5, -1, 0}. writeBack reverses this.
void PhysicsWorldImpl::poseOf(const ColliderProxy& p, btTransform& out) const {
    out.setRotation(bt(p.lastRot));
    out.setOrigin(bt(p.lastPos + p.lastRot * p.offset));
}

// Makes the Bullet object from the collider's current shape, scale, pose and body, after dropping
// any old one. The result takes one of three forms: a btRigidBody if the collider drives its body,
// a kinematic object if it is merely carried by one, or a static object without a body.
void PhysicsWorldImpl::build(ColliderProxy& p) {
    destroyObject(p);
    Collider& c = *p.owner;
    Transform& t = c.transform();
    ColliderShape s = c.shape();
    p.scale = t.lossyScale();
    // Extents take the absolute scale because a box cannot have negative size, while the offset
    // keeps the sign so that the centre is mirrored. Scale {-2, 1, 1} with centre {1, 0, 0} puts
    // the offset at {-2, 0, 0} and doubles the x extent.
    Vec3 sc = absVec(p.scale);
    p.offset = Vec3::scale(s.center, p.scale);
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale {1, 3,
            // 2} becomes 1.5.
            p.shape = std::make_unique<btSphereShape>(s.extents.x * std::max({sc.x, sc.y, sc.z}));
            break;
        case ColliderShape::Kind::Quad:
            // The thickness is fixed and ignores the scale on y, so a quad never collapses to
            // nothing or grows thick.
            p.shape = std::make_unique<btBoxShape>(btVector3(s.extents.x * sc.x, kQuadHalfThickness, s.extents.z * sc.z));
            break;
        case ColliderShape::Kind::Box:
            p.shape = std::make_unique<btBoxShape>(bt(Vec3::scale(s.extents, sc)));
            break;
    }
    p.layer = c.gameObject().layer();
    p.lastPos = t.position();
    p.lastRot = t.rotation();
    p.poseKnown = true;
    p.dirty = false;

    Rigidbody* rb = c.attachedRigidbody();
    BodyProxy* body = rb ? rb->proxy_ : nullptr;
    p.body = body;
    // Only a collider on the rigidbody's own game object can drive it, and the first one built
    // takes the slot. Others on that object, and those on children, are carried.
    p.driver = body && &rb->gameObject() == &c.gameObject() && (!body->driver || body->driver == &p);

    btTransform pose;
    poseOf(p, pose);
    const bool trigger = c.isTrigger();
    int group, mask;
    if (body) {
        group = trigger ? kGroupBodyTrigger : kGroupBody;
        mask = trigger ? (kAllGroups & ~kGroupStatic) : kAllGroups;
    } else {
        // Bullet pairs two objects only if each one's group is in the other's mask, so the masks
        // have to agree. A static solid admits only solid bodies here, and a body's trigger leaves
        // out static solids in return.
        group = trigger ? kGroupStaticTrigger : kGroupStatic;
        mask = kGroupBody | (trigger ? kGroupBodyTrigger : 0);
    }

    if (p.driver) {
        const bool kinematic = rb->isKinematic();
        // Bullet treats a mass of zero as immovable, which is what a kinematic body needs.
        const float mass = kinematic ? 0.0f : rb->mass();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) p.shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, p.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        auto r = std::make_unique<btRigidBody>(info);
        // Without this flag addRigidBody would overwrite the body's gravity with the world's, and
        // bodies with useGravity off would fall.
        r->setFlags(r->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (kinematic) {
            r->setCollisionFlags(r->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body is moved by code and must stay active, or Bullet would stop
            // updating its bounds while it rests.
            r->setActivationState(DISABLE_DEACTIVATION);
        } else {
            // The velocity is carried over, so a body rebuilt in flight does not stop dead.
            r->setLinearVelocity(bt(rb->velocity()));
            r->setAngularVelocity(bt(rb->angularVelocity()));
        }
        r->setGravity(rb->useGravity() && !kinematic ? bt(gravity) : btVector3(0, 0, 0));
        r->setDamping(dampingFor(rb->drag(), Time::kFixedStep), dampingFor(rb->angularDrag(), Time::kFixedStep));
        if (rb->freezeRotation()) r->setAngularFactor(0);
        if (rb->collisionDetectionMode() != CollisionDetectionMode::Discrete) {
            btVector3 lo, hi;
            p.shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 ext = (hi - lo) * 0.5f;
            // The thinnest half extent sets the scale for continuous detection. A ball of radius
            // 0.02 is swept once it moves more than 0.01 in a step, with a sphere of 0.018 that
            // fits inside it. sweepTriggers divides by the same 0.9, so the two factors must
            // change together.
            float minExtent = static_cast<float>(std::min({ext.x(), ext.y(), ext.z()}));
            r->setCcdMotionThreshold(minExtent * 0.5f);
            r->setCcdSweptSphereRadius(minExtent * 0.9f);
        }
        p.object = std::move(r);
        body->driver = &p;
    } else {
        p.object = std::make_unique<btCollisionObject>();
        p.object->setWorldTransform(pose);
        p.object->setCollisionShape(p.shape.get());
        if (body) {
            // Carried by a body elsewhere in the tree: moves every step, like a kinematic body.
            p.object->setCollisionFlags(p.object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            p.object->setActivationState(DISABLE_DEACTIVATION);
        } else {
            p.object->setCollisionFlags(p.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        }
    }
    // Overlaps are still detected but nothing is pushed. The dispatcher and TriggerSweep recognise
    // triggers by this flag.
    if (trigger) p.object->setCollisionFlags(p.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    p.object->setUserPointer(&p);
    p.object->setRestitution(c.material().bounciness);
    p.object->setFriction(c.material().friction);
    // Adding comes last because Bullet reads the flags, shape and transform here to compute bounds
    // and to separate static from moving objects.
    if (auto* r = btRigidBody::upcast(p.object.get()); r && p.driver) world->addRigidBody(r, group, mask);
    else world->addCollisionObject(p.object.get(), group, mask);
}

// ---- stepping ----

void PhysicsWorldImpl::syncIn(float dt, bool forStep) {
    for (auto& up : colliders) {
        ColliderProxy& p = *up;
        Collider& c = *p.owner;
        p.layer = c.gameObject().layer();
        Transform& t = c.transform();
        // Scale is baked into the shape, so a changed scale needs a rebuild. build also reads the
        // current pose, so there is nothing left to sync for this collider.
        if (p.dirty || !p.object || t.lossyScale() != p.scale) {
            build(p);
            continue;
        }
        Vec3 pos = t.position();
        Quat rot = t.rotation();
        // An exact comparison works because writeBack stores the pose as read back from the
        // transform; any difference therefore means that something else moved the object.
        bool moved = pos != p.lastPos || rot != p.lastRot;
        Rigidbody* rb = p.driver && p.body ? p.body->owner : nullptr;
        // Requested moves replace the transform's pose for this step. The transform itself follows
        // in writeBack.
        if (rb && forStep && rb->isKinematic()) {
            if (rb->hasMoveTarget_) pos = rb->moveTarget_, moved = true;
            if (rb->hasRotateTarget_) rot = rb->rotateTarget_, moved = true;
        }
        if (!moved) continue;
        // These must be set before poseOf, which reads them.
        p.lastPos = pos;
        p.lastRot = rot;
        btTransform pose;
        poseOf(p, pose);
        p.object->setWorldTransform(pose);
        if (auto* r = btRigidBody::upcast(p.object.get()); r && p.driver) {
            // For a kinematic driver the interpolation transform is left at the old pose; Bullet
            // derives the body's velocity from the difference, so a swung body passes its speed on
            // to what it hits.
            if (!rb->isKinematic()) {
                // Moved by code: teleport, no sweep from the old place.
                r->setInterpolationWorldTransform(pose);
                r->activate(true);
            }
        }
        // Ray casts search the broadphase, so the bounds must follow at once. A moved static
        // collider would otherwise keep being looked for at its old place.
        world->updateSingleAabb(p.object.get());
    }
    if (!forStep) return;

    // Runs before the loop over bodies, so that these forces already count in this step.
    for (ConstantForce* f : constantForces) {
        Rigidbody* rb = f->getComponent<Rigidbody>();
        if (!rb) continue;
        rb->addForce(f->force);
        rb->addRelativeForce(f->relativeForce);
        rb->addTorque(f->torque);
        rb->addRelativeTorque(f->relativeTorque);
    }

    for (auto& ub : bodies) {
        BodyProxy& b = *ub;
        Rigidbody& rb = *b.owner;
        btRigidBody* r = b.rigid();
        if (rb.isKinematic()) {
            // Forces have no effect on a kinematic body; dropping them keeps them from piling up
            // and firing when it becomes dynamic.
            rb.pendingDv_ = rb.pendingAccel_ = rb.pendingDw_ = rb.pendingAngAccel_ = Vec3{};
            b.stepVelocity = rb.velocity_;
            continue;
        }
        // Velocity changes apply in full, accelerations over the step: velocity 1, change 2 and
        // acceleration 10 with dt 0.02 give 3.2. Gravity and drag are not included; Bullet adds
        // them, or writeBack does if there is no driver.
        Vec3 v = rb.velocity_ + rb.pendingDv_ + rb.pendingAccel_ * dt;
        Vec3 w = rb.angularVelocity_ + rb.pendingDw_ + rb.pendingAngAccel_ * dt;
        if (!v.isFinite()) {
            Log::error("Rigidbody ", rb.name(), ": non-finite velocity after forces; kept the previous one");
            v = rb.velocity_;
        }
        if (!w.isFinite()) w = rb.angularVelocity_;
        if (rb.freezeRotation()) w = Vec3{};
        // Scaling the vector down limits the speed of the spin and keeps its axis.
        if (w.magnitude() > rb.maxAngularVelocity()) w = w.normalized() * rb.maxAngularVelocity();
        // Must be worked out before the next line clears the pending values.
        bool pushed = rb.pendingDv_ != Vec3{} || rb.pendingAccel_ != Vec3{} || rb.pendingDw_ != Vec3{} ||
                      rb.pendingAngAccel_ != Vec3{} || rb.wakeRequested_;
        rb.pendingDv_ = rb.pendingAccel_ = rb.pendingDw_ = rb.pendingAngAccel_ = Vec3{};
        rb.velocity_ = v;
        rb.angularVelocity_ = w;
        // The velocity before the solver runs is kept for events, so hooks see the speed of the
        // impact and not the speed after the bounce.
        b.stepVelocity = v;
        // The place before the step is where sweepTriggers starts its sweep.
        b.startPos = rb.transform().position();
        if (r) {
            r->setLinearVelocity(bt(v));
            r->setAngularVelocity(bt(w));
            // A sleep request wins over forces and velocities given in the same step.
            if (rb.sleepRequested_) {
                r->setLinearVelocity(btVector3(0, 0, 0));
                r->setAngularVelocity(btVector3(0, 0, 0));
                rb.velocity_ = rb.angularVelocity_ = Vec3{};
                r->setActivationState(ISLAND_SLEEPING);
            } else if (pushed || (r->getActivationState() == ISLAND_SLEEPING && v.sqrMagnitude() > 0)) {
                // Reached by a push, a wake request, or a velocity set on a sleeping body. A
                // sleeping body with no velocity is left asleep.
                r->activate(true);
            }
        }
        rb.sleepRequested_ = rb.wakeRequested_ = false;
    }
}

// Copies results from Bullet to the transforms in one of three ways: kinematic bodies go to their
// requested targets, bodies without a driver are integrated by hand, and the rest take the
// solver's pose and velocity.
void PhysicsWorldImpl::writeBack(float dt) {
    for (auto& ub : bodies) {
        BodyProxy& b = *ub;
        Rigidbody& rb = *b.owner;
        Transform& t = rb.transform();
        btRigidBody* r = b.rigid();
        if (rb.isKinematic()) {
            if (rb.hasMoveTarget_) t.setPosition(rb.moveTarget_);
            if (rb.hasRotateTarget_) t.setRotation(rb.rotateTarget_);
            // A target lasts for one step; it has to be requested again for the next.
            rb.hasMoveTarget_ = rb.hasRotateTarget_ = false;
            if (b.driver) {
                // Recording the new pose keeps the next syncIn from taking this move for another
                // one.
                b.driver->lastPos = t.position();
                b.driver->lastRot = t.rotation();
            }
            continue;
        }
        if (!r) {
            // No collider: integrate gravity and drag by hand so the body still flies.
            Vec3 v = rb.velocity_;
            // Velocity is updated before position: from rest, with gravity -10 and dt 0.02, the
            // speed becomes -0.2 and the body drops 0.004 in the first step.
            if (rb.useGravity()) v += gravity * dt;
            v *= 1.0f / (1.0f + rb.drag() * dt);
            Vec3 w = rb.angularVelocity_ * (1.0f / (1.0f + rb.angularDrag() * dt));
            rb.velocity_ = v;
            rb.angularVelocity_ = w;
            t.setPosition(t.position() + v * dt);
            float speed = w.magnitude();
            // The angular velocity's direction is the axis and its length the speed in radians,
            // converted to degrees for angleAxis. The threshold avoids dividing by zero when there
            // is no spin.
            if (speed > 1e-6f) t.setRotation(Quat::angleAxis(speed * dt * kRad2Deg, w / speed) * t.rotation());
            continue;
        }
        Vec3 v = vec(r->getLinearVelocity());
        Vec3 w = vec(r->getAngularVelocity());
        // Contacts can spin a body past its limit during the step, so the cap from syncIn is
        // applied again and also written to Bullet.
        if (w.magnitude() > rb.maxAngularVelocity()) {
            w = w.normalized() * rb.maxAngularVelocity();
            r->setAngularVelocity(bt(w));
        }
        rb.velocity_ = v;
        rb.angularVelocity_ = w;
        const btTransform& pose = r->getWorldTransform();
        Quat rot = quat(pose.getRotation());
        // Undoes poseOf: Bullet's origin is the collider's centre, so the rotated offset is
        // subtracted to get back to the transform's position.
        Vec3 pos = vec(pose.getOrigin()) - rot * b.driver->offset;
        t.setRotation(rot);
        t.setPosition(pos);
        // The pose is read back instead of reusing pos and rot, since the transform may round what
        // it stores; otherwise syncIn could mistake that difference for a move by code and
        // teleport the body.
        b.driver->lastPos = t.position();
        b.driver->lastRot = t.rotation();
    }
}

// Finds triggers that a continuous body crossed between its place before and after the step, which
// contacts at the end pose would miss. A hit goes through touch like an ordinary overlap, so the
// volume gets its enter now and, if the body is already past, its exit in the next step.
void PhysicsWorldImpl::sweepTriggers(BodyProxy& b) {
    btRigidBody* r = b.rigid();
    // Only build's continuous branch sets a threshold above zero, so discrete bodies end here.
    if (!r || r->getCcdMotionThreshold() <= 0) return;
    btVector3 to = r->getWorldTransform().getOrigin();
    btVector3 from = bt(b.startPos + b.owner->transform().rotation() * b.driver->offset);
    if ((to - from).length2() < r->getCcdSquareMotionThreshold()) return;
    // Undoes build's factor of 0.9 to get the full thinnest half extent: 0.018 becomes 0.02.
    btSphereShape sphere(r->getCcdSweptSphereRadius() / 0.9f);
    TriggerSweep cb;
    cb.me = r;
    cb.self = &b;
    cb.dispatcher = static_cast<LayerDispatcher*>(dispatcher.get());
    cb.out = &sweptTriggers;
    // Taking the body's own filters makes the sweep obey the same pairing rules as ordinary
    // contacts.
    cb.m_collisionFilterGroup = r->getBroadphaseHandle()->m_collisionFilterGroup;
    cb.m_collisionFilterMask = r->getBroadphaseHandle()->m_collisionFilterMask;
    sweptTriggers.clear();
    btTransform a(r->getWorldTransform().getRotation(), from), z(r->getWorldTransform().getRotation(), to);
    world->convexSweepTest(&sphere, a, z, cb);
    // There is no manifold to pass, and trigger events carry no contacts. A pair already found
    // this step is ignored by touch.
    for (const btCollisionObject* o : sweptTriggers) touch(b.driver, proxyOf(o), true, nullptr);
}

void PhysicsWorldImpl::step(float dt) {
    syncIn(dt, true);
    // With zero substeps Bullet advances by exactly dt once, without collecting leftover time, so
    // a steady step length is up to the caller.
    world->stepSimulation(dt, 0, dt);
    writeBack(dt);
    // Events are all gathered before any hook runs, so hooks that change the world do not disturb
    // the scan of contacts.
    gatherEvents();
    dispatchEvents();
}

// ---- events ----

Event& PhysicsWorldImpl::pushEvent(EventKind kind, ColliderProxy* a, ColliderProxy* b) {
    // Entries are reused from step to step and only eventCount says how many are live, which saves
    // the contact lists' memory. That is why each field is set again below. The returned reference
    // holds only until the next push.
    if (eventCount == events.size()) events.emplace_back();
    Event& e = events[eventCount++];
    e.kind = kind;
    e.a = a->owner;
    e.b = b->owner;
    e.forA.contacts.clear();
    e.forA.collider = b->owner;
    e.forA.gameObject = &b->owner->gameObject();
    e.forA.rigidbody = b->body ? b->body->owner : nullptr;
    e.forA.transform = &b->owner->transform();
    // Velocity of b as seen from a: with a at 3 and b at -1 along one axis, it is -4. A collider
    // without a body counts as standing still.
    e.forA.relativeVelocity = (b->body ? b->body->stepVelocity : Vec3{}) - (a->body ? a->body->stepVelocity : Vec3{});
    e.forA.impulse = Vec3{};
    return e;
}

void PhysicsWorldImpl::fillContacts(Event& e, ColliderProxy* a, ColliderProxy* b, const btPersistentManifold* m) {
    if (!m) return;
    // a and b are ordered by id, which need not match Bullet's order in the manifold.
    const bool aIsBody0 = m->getBody0() == a->object.get();
    for (int i = 0; i < m->getNumContacts(); ++i) {
        const btManifoldPoint& pt = m->getContactPoint(i);
        if (pt.getDistance() > kContactOffset) continue;
        // Bullet's normal points from body1 towards body0.
        Vec3 n = vec(pt.m_normalWorldOnB);
        // After this the normal points from b towards a in either case.
        if (!aIsBody0) n = -n;
        ContactPoint cp;
        cp.point = vec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        cp.normal = n;
        cp.separation = static_cast<float>(pt.getDistance());
        cp.thisCollider = a->owner;
        cp.otherCollider = b->owner;
        e.forA.contacts.push_back(cp);
        // Sums the normal impulses only; friction is not part of it.
        e.forA.impulse += n * static_cast<float>(pt.getAppliedImpulse());
    }
}

namespace {
bool sameObjects(const PairState& s, const GameObject* x, const GameObject* y) {
    const GameObject* p = &s.a->owner->gameObject();
    const GameObject* q = &s.b->owner->gameObject();
    return (p == x && q == y) || (p == y && q == x);
}
}  // namespace

bool PhysicsWorldImpl::objectsAlreadyOverlap(ColliderProxy* a, ColliderProxy* b) const {
    const GameObject* x = &a->owner->gameObject();
    const GameObject* y = &b->owner->gameObject();
    for (const PairState& s : pairs)
        if (s.trigger && !(s.a == a && s.b == b) && sameObjects(s, x, y)) return true;
    return false;
}

bool PhysicsWorldImpl::objectsStillOverlap(ColliderProxy* a, ColliderProxy* b) const {
    const GameObject* x = &a->owner->gameObject();
    const GameObject* y = &b->owner->gameObject();
    for (const PairState& s : pairs)
        if (s.trigger && s.stamp == stamp && sameObjects(s, x, y)) return true;
    return false;
}

bool PhysicsWorldImpl::firstOfObjectsThisStep(EventKind kind, ColliderProxy* a, ColliderProxy* b) {
    const GameObject* x = &a->owner->gameObject();
    const GameObject* y = &b->owner->gameObject();
    for (const ObjectEvent& e : objectEvents)
        if (e.kind == kind && ((e.x == x && e.y == y) || (e.x == y && e.y == x))) return false;
    // Recording the event here is what makes the next call for the same two objects return false.
    objectEvents.push_back({kind, x, y});
    return true;
}

void PhysicsWorldImpl::touch(ColliderProxy* a, ColliderProxy* b, bool trigger, const btPersistentManifold* m) {
    if (!a || !b || a == b) return;
    // With the lower id first, both orders lead to the same entry in the pair list.
    if (a->id > b->id) std::swap(a, b);
    auto it = std::find_if(pairs.begin(), pairs.end(), [&](const PairState& s) { return s.a == a && s.b == b; });
    // One pair can come from several manifolds or from the sweep as well; the first report wins.
    if (it != pairs.end() && it->stamp == stamp) return;  // already reported this step
    // Has to be stored now, because push_back may invalidate the iterator.
    bool entering = it == pairs.end();
    if (entering) pairs.push_back({a, b, stamp, trigger});
    else it->stamp = stamp;
    // Triggers speak for whole objects: a ball with a solid and a trigger sphere enters a hit
    // volume once, stays once per step and exits when its last collider has left.
    if (trigger && (entering ? objectsAlreadyOverlap(a, b) : !firstOfObjectsThisStep(EventKind::TriggerStay, a, b))) return;
    EventKind kind = trigger ? (entering ? EventKind::TriggerEnter : EventKind::TriggerStay)
                             : (entering ? EventKind::CollisionEnter : EventKind::CollisionStay);
    Event& e = pushEvent(kind, a, b);
    if (!trigger) fillContacts(e, a, b, m);
}

void PhysicsWorldImpl::gatherEvents() {
    // Raising the stamp makes every known pair stale until touch renews it; whatever is still
    // stale at the end has separated.
    ++stamp;
    eventCount = 0;
    objectEvents.clear();
    const int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        ColliderProxy* a = proxyOf(m->getBody0());
        ColliderProxy* b = proxyOf(m->getBody1());
        // Contacts between two colliders without a body are not reported.
        if (!a || !b || (!a->body && !b->body)) continue;
        const bool trigger = a->owner->isTrigger() || b->owner->isTrigger();
        // Triggers need a real overlap while solid surfaces may be slightly apart: a gap of 0.0005
        // counts as a collision but not as a trigger touch.
        const float limit = trigger ? 0.0f : kContactOffset;
        bool touching = false;
        for (int k = 0; k < count && !touching; ++k) touching = m->getContactPoint(k).getDistance() <= limit;
        if (touching) touch(a, b, trigger, m);
    }
    // A fast continuous body can cross a thin trigger within one step.
    for (auto& b : bodies)
        if (!b->owner->isKinematic()) sweepTriggers(*b);

    for (size_t i = 0; i < pairs.size();) {
        PairState& s = pairs[i];
        if (s.stamp == stamp) {
            ++i;
            continue;
        }
        // Copied out first, because s is a reference to the slot that is overwritten next. The
        // last entry moves into that slot, so i stays put and that entry is checked too.
        ColliderProxy* a = s.a;
        ColliderProxy* b = s.b;
        bool trigger = s.trigger;
        s = pairs.back();
        pairs.pop_back();
        // A trigger exit waits until no pair of the two objects was seen this step, and only one
        // of several pairs ending together reports it.
        if (!trigger) pushEvent(EventKind::CollisionExit, a, b);
        else if (!objectsStillOverlap(a, b) && firstOfObjectsThisStep(EventKind::TriggerExit, a, b))
            pushEvent(EventKind::TriggerExit, a, b);
    }
}

// Calls the hooks on the collider's own game object and then, if the rigidbody sits on another
// one, on that object too, so a script beside the body hears from child colliders.
void PhysicsWorldImpl::deliver(EventKind kind, Collider& self, Collider& other, const Collision& c) {
    GameObject& go = self.gameObject();
    Rigidbody* rb = self.attachedRigidbody();
    GameObject* bodyObject = rb && &rb->gameObject() != &go ? &rb->gameObject() : nullptr;
    for (GameObject* target : {&go, bodyObject}) {
        // Tested for each target in turn, so a body object that was deactivated by the first
        // target's hooks is passed over.
        if (!target || !target->activeInHierarchy()) continue;
        scratchTargets.clear();
        target->getComponents(scratchTargets);
        std::vector<Behaviour*> targets;
        targets.swap(scratchTargets);  // hooks may deliver nested work; keep our own list
        for (Behaviour* beh : targets) {
            switch (kind) {
                case EventKind::TriggerEnter: beh->onTriggerEnter(other); break;
                case EventKind::TriggerStay: beh->onTriggerStay(other); break;
                case EventKind::TriggerExit: beh->onTriggerExit(other); break;
                case EventKind::CollisionEnter: beh->onCollisionEnter(c); break;
                case EventKind::CollisionStay: beh->onCollisionStay(c); break;
                case EventKind::CollisionExit: beh->onCollisionExit(c); break;
            }
        }
        // Hands the list's memory back for the next delivery.
        targets.clear();
        scratchTargets.swap(targets);
    }
}

void PhysicsWorldImpl::dispatchEvents() {
    if (eventCount == 0) return;
    dispatching = true;
    // The count is read afresh each round, so setting it to zero from a hook ends the loop.
    for (size_t i = 0; i < eventCount; ++i) {
        Event& e = events[i];
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        // The handles give null once a collider is gone, so an event is dropped if an earlier hook
        // destroyed either side.
        if (!a || !b) continue;
        deliver(e.kind, *a, *b, e.forA);
        // Checked again because the hooks on a's side may have destroyed one of them.
        if (!e.b.get() || !e.a.get()) continue;
        // The same contact seen from b.
        Collision& f = flipped;
        f.collider = a;
        f.gameObject = &a->gameObject();
        f.rigidbody = a->attachedRigidbody();
        f.transform = &a->transform();
        // Seen from b, directions reverse: relative velocity, impulse and normals change sign, and
        // the two colliders of each contact swap places. Separation is the same from both sides.
        f.relativeVelocity = -e.forA.relativeVelocity;
        f.impulse = -e.forA.impulse;
        f.contacts.clear();
        for (const ContactPoint& cp : e.forA.contacts)
            f.contacts.push_back({cp.point, -cp.normal, cp.separation, cp.otherCollider, cp.thisCollider});
        deliver(e.kind, *b, *a, f);
    }
    dispatching = false;
    eventCount = 0;
}

// ---- ray casts ----

bool PhysicsWorldImpl::raycast(const Ray& ray, float maxDistance, uint32_t mask, RaycastHit* hit) {
    syncIn(0, false);
    Vec3 dir = ray.direction.normalized();
    // NaN needs its own test because NaN <= 0 is false. The zero vector stands for a ray without
    // direction.
    if (!ray.origin.isFinite() || dir == Vec3{} || std::isnan(maxDistance) || maxDistance <= 0) return false;
    // An infinite distance is accepted and becomes 100000, which keeps the end point finite.
    float length = std::min(maxDistance, 1.0e5f);
    MaskedRay cb;
    cb.mask = mask;
    cb.from = bt(ray.origin);
    cb.to = bt(ray.origin + dir * length);
    world->rayTest(cb.from, cb.to, cb);
    if (!cb.best.object) return false;
    // Callers that only want a yes or no pass null. On a miss the hit is left untouched.
    if (hit) fillHit(cb.best, cb.from, cb.to, length, *hit);
    return true;
}

void PhysicsWorldImpl::raycastAll(const Ray& ray, float maxDistance, uint32_t mask, std::vector<RaycastHit>& out) {
    // Cleared before the checks, so a refused ray leaves an empty list and not old results.
    out.clear();
    syncIn(0, false);
    Vec3 dir = ray.direction.normalized();
    if (!ray.origin.isFinite() || dir == Vec3{} || std::isnan(maxDistance) || maxDistance <= 0) return;
    float length = std::min(maxDistance, 1.0e5f);
    std::vector<MaskedRay::Hit> hits;
    MaskedRay cb;
    cb.mask = mask;
    cb.all = true;
    cb.hits = &hits;
    cb.from = bt(ray.origin);
    cb.to = bt(ray.origin + dir * length);
    world->rayTest(cb.from, cb.to, cb);
    // Bullet reports hits in the order it walks its tree, so they are sorted to put the nearest
    // first.
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const auto& h : hits) {
        RaycastHit r;
        fillHit(h, cb.from, cb.to, length, r);
        out.push_back(r);
    }
}

bool PhysicsWorldImpl::raycastSingle(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit) {
    // Must come before p->object is tested, since the sync may be what builds or replaces the
    // object.
    syncIn(0, false);
    ColliderProxy* p = c.proxy_;
    Vec3 dir = ray.direction.normalized();
    if (!p || !p->object || dir == Vec3{} || !ray.origin.isFinite() || std::isnan(maxDistance) || maxDistance <= 0)
        return false;
    float length = std::min(maxDistance, 1.0e5f);
    MaskedRay cb;
    cb.mask = LayerMask::kEverything;
    cb.from = bt(ray.origin);
    cb.to = bt(ray.origin + dir * length);
    btTransform from(btQuaternion::getIdentity(), cb.from), to(btQuaternion::getIdentity(), cb.to);
    // Tests this one object directly, past the broadphase, so other colliders cannot block the
    // ray.
    btCollisionWorld::rayTestSingle(from, to, p->object.get(), p->shape.get(), p->object->getWorldTransform(), cb);
    if (!cb.best.object) return false;
    fillHit(cb.best, cb.from, cb.to, length, hit);
    return true;
}

}  // namespace detail

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::PhysicsWorldImpl>()) {}
// Defined here because unique_ptr needs the complete PhysicsWorldImpl type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::physicsStep(float dt) { impl_->step(dt); }
// Drops queued events, and also stops a dispatch in progress, which checks this count before each
// event.
void PhysicsWorld::sceneWillUnload() { impl_->eventCount = 0; }
// Counts Bullet's objects, so colliders whose object is destroyed and waiting for a rebuild are
// left out.
int PhysicsWorld::objectCount() const { return impl_->world->getNumCollisionObjects(); }

}  // namespace eng
