/*
 * Owns the game objects and drives the life of their components: attach, awake, start, the update
 * hooks, delayed calls, routines and deletion. Behaviours awake when attached, or together when
 * the outermost build ends; start() runs later from a queue, and the update hooks reach only
 * started behaviours. destroy() merely queues, and flushDestroyed() does the deletion. The hook
 * lists hold raw pointers, so deletion sets their entries to null and leaves the gaps until
 * compactLists(), which keeps positions valid for loops walking by index.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Scene::Scene() = default;

Scene::~Scene() {
    // Whole-scene teardown keeps the lifecycle promise: onDisable, onDestroy, world exit.
    std::vector<GameObject*> roots(roots_);
    // Walks the copy, because deleteObjectTree() removes each root from roots_.
    for (GameObject* r : roots) deleteObjectTree(r);
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    owned_.clear();
}

GameObject* Scene::createGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    owned_.push_back(std::move(owned));
    objects_.push_back(go);
    roots_.push_back(go);
    indexTag(go, {});
    if (parent) go->transform().setParent(parent, false);
    return go;
}

GameObject* Scene::instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
    if (!prefab.build) {
        Log::error("instantiate: template \"", prefab.name, "\" has no builder");
        return nullptr;
    }
    beginBuild();
    GameObject* root = prefab.build(*this);
    if (root) {
        // Parent, position and rotation are set while the build is open, so awake() finds the
        // object already in its place. A builder may return null; endBuild() must still run to
        // balance beginBuild().
        if (parent) root->transform().setParent(parent, false);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    }
    endBuild();
    return root;
}

GameObject* Scene::instantiate(const Prefab& prefab) {
    if (!prefab.build) {
        Log::error("instantiate: template \"", prefab.name, "\" has no builder");
        return nullptr;
    }
    beginBuild();
    GameObject* root = prefab.build(*this);
    endBuild();
    return root;
}

void Scene::endBuild() {
    // Nested builds only count down; awake() runs when the outermost one ends, so by then
    // everything it built exists.
    if (--buildDepth_ > 0) return;
    buildDepth_ = 0;
    // Indexed: awake may add components or objects, which join the same pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) awakeAndEnable(pendingAwake_[i]);
    pendingAwake_.clear();
}

void Scene::indexTag(GameObject* go, const std::string& oldTag) {
    if (!oldTag.empty()) {
        auto it = tagIndex_.find(oldTag);
        if (it != tagIndex_.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), go), v.end());
        }
    }
    // The object must already carry its new tag here, since the list it joins is chosen by
    // go->tag().
    tagIndex_[go->tag()].push_back(go);
}

GameObject* Scene::missed(const char* kind, std::string_view what) const {
    // Misses are kept as kind and text, such as "tag:Player", and only while recording is on. The
    // null result lets lookups return this call directly.
    if (recordMisses_) missedLookups_.insert(std::string(kind) + ":" + std::string(what));
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return missed("tag", tag);
    for (GameObject* go : it->second)
        if (go->activeInHierarchy()) return go;
    return missed("tag", tag);
}

void Scene::findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return;
    for (GameObject* go : it->second)
        if (go->activeInHierarchy()) out.push_back(go);
}

GameObject* Scene::find(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    // A leading slash is dropped, so "/Cam" is looked up as the plain name "Cam".
    // "Level/Door/Knob" takes each root called "Level" in turn and searches it for "Door/Knob".
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        // A plain name: any object of the scene with that name.
        for (GameObject* go : objects_)
            if (go->name() == path && (includeInactive || go->activeInHierarchy()) && !go->isDestroyed()) return go;
        return missed("name", path);
    }
    std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
    for (GameObject* r : roots_) {
        if (r->name() != first) continue;
        Transform* t = r->transform().find(rest);
        if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return missed("path", path);
}

void Scene::componentAttached(Component* c) {
    c->onAttach_();
    c->attached_ = true;
    // Hooks are registered at once, though forEachHooked() passes over the behaviour until it has
    // started and is in the world.
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->hooks_ & kHookUpdate) updateList_.push_back(b);
        if (b->hooks_ & kHookLateUpdate) lateList_.push_back(b);
        if (b->hooks_ & kHookFixedUpdate) fixedList_.push_back(b);
    }
    if (buildDepth_ > 0) pendingAwake_.push_back(c);
    else awakeAndEnable(c);
}

void Scene::awakeAndEnable(Component* c) {
    GameObject& go = c->gameObject();
    // An inactive object is skipped, not lost: activationChanged() brings its components here
    // again when it becomes active.
    if (!go.activeInHierarchy() || c->destroyRequested_) return;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->awoken_) {
        // Set before the call, so a nested pass over pendingAwake_, as when awake() instantiates
        // something, cannot wake it twice.
        b->awoken_ = true;
        b->awake();
    }
    c->refreshWorldState_();
}

void Scene::activationChanged(GameObject& go, bool nowActive) {
    if (nowActive) {
        // The size is read anew each round because awake() may add components.
        for (size_t i = 0; i < go.components_.size(); ++i) {
            if (buildDepth_ > 0) pendingAwake_.push_back(go.components_[i].get());
            else awakeAndEnable(go.components_[i].get());
        }
    } else {
        stopRoutinesOf(go);
        for (size_t i = 0; i < go.components_.size(); ++i) go.components_[i]->refreshWorldState_();
    }
}

void Scene::queueStart(Behaviour* b) {
    b->startQueued_ = true;
    startQueue_.push_back(b);
}

void Scene::runStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        // The flag drops even if start() is skipped below, so a behaviour that has left the world
        // no longer counts as queued.
        b->startQueued_ = false;
        if (b->started_ || !b->inWorld_) continue;
        b->started_ = true;
        b->start();
    }
    startQueue_.clear();
}

template <class F> void Scene::forEachHooked(std::vector<Behaviour*>& list, F&& fn) {
    ++iterating_;
    // Goes by index, since a hook may append to the list and move its storage.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->started_ && b->inWorld_) fn(b);
    }
    --iterating_;
}

void Scene::runFixedUpdate() { forEachHooked(fixedList_, [](Behaviour* b) { b->fixedUpdate(); }); }
void Scene::runUpdate() { forEachHooked(updateList_, [](Behaviour* b) { b->update(); }); }
void Scene::runLateUpdate() { forEachHooked(lateList_, [](Behaviour* b) { b->lateUpdate(); }); }

// ---- delayed calls ----

void Scene::addDelayedCall(Behaviour& b, std::string_view op, double due, float rate) {
    delayed_.push_back({Ref<Behaviour>(&b), std::string(op), due, rate, delayedSeq_++});
}

void Scene::cancelDelayedCalls(const Behaviour& b, std::string_view op, bool all) {
    // Only the target is cleared; the entry itself is erased at the end of runDelayedCalls(), so
    // the indexes that pass works with stay valid.
    for (auto& d : delayed_)
        if (d.target.get() == &b && (all || d.op == op)) d.target.reset();
}

bool Scene::hasDelayedCall(const Behaviour& b, std::string_view op, bool all) const {
    for (const auto& d : delayed_)
        if (d.target.get() == &b && (all || d.op == op)) return true;
    return false;
}

void Scene::runDelayedCalls(double now) {
    // Due calls run in order of due time, then of registration; calls they add wait for the next pass.
    size_t count = delayed_.size();
    std::vector<size_t>& due = dueScratch_;  // reused: no allocation per frame once warmed up
    due.clear();
    for (size_t i = 0; i < count; ++i)
        if (delayed_[i].target.get() && delayed_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        const auto& x = delayed_[a];
        const auto& y = delayed_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (size_t idx : due) {
        Behaviour* b = delayed_[idx].target.get();
        if (!b) continue;  // cancelled by an earlier call
        // Copied because callOp() may add delayed calls and move the storage of delayed_.
        std::string op = delayed_[idx].op;
        // A negative rate means a single call, and a rate of 0 repeats every fixed step. The next
        // due time builds on the old one rather than on now: due 1.0 at rate 0.5, run at 1.02, is
        // due again at 1.5, so lateness does not add up. After a long frame the missed repeats
        // follow one per pass.
        if (delayed_[idx].rate >= 0.0f) {
            delayed_[idx].due += delayed_[idx].rate > 0 ? delayed_[idx].rate : Time::kFixedStep;
        } else {
            delayed_[idx].target.reset();
        }
        // The entry is updated before the call, so hasDelayedCall() inside it already reports a
        // single call as gone, and a repeating one can cancel itself.
        b->callOp(op);
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const DelayedCall& d) { return !d.target.get(); }),
                   delayed_.end());
}

// ---- routines ----

RoutineId Scene::startRoutine(Behaviour& owner, Routine routine) {
    if (!routine) return {};
    GameObject& go = owner.gameObject();
    if (!go.activeInHierarchy() || go.isDestroyed()) {
        Log::warning("startRoutine: \"", go.name(), "\" is inactive; the routine is not started");
        return {};
    }
    Routine::Handle h = routine.release();
    uint32_t id = nextRoutineId_++;
    // Skips 0 when the counter wraps round.
    if (nextRoutineId_ == 0) nextRoutineId_ = 1;
    routines_.push_back({h, &owner, &go, id});
    h.resume();  // runs now up to its first wait
    if (h.done()) {
        // Found again by id, since the routine may have started others and moved routines_. The
        // handle is cleared first so that nothing resumes or frees the destroyed frame again; the
        // empty slot is erased in runRoutines().
        for (auto& r : routines_)
            if (r.id == id) { r.handle = {}; break; }
        h.destroy();
    }
    return {id};
}

// A null owner marks the routine as stopped. It counts as not running at once, but its frame is
// kept until runRoutines() can free it, since the routine may be stopping itself. An id that
// belongs to another owner is ignored.
void Scene::stopRoutine(const Behaviour& owner, RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id.value && r.owner == &owner && r.handle) {
            r.owner = nullptr;  // destroyed when safe
        }
}

void Scene::stopRoutinesOf(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner) r.owner = nullptr;
}

void Scene::stopRoutinesOf(const GameObject& object) {
    for (auto& r : routines_)
        if (r.object == &object) r.owner = nullptr;
}

bool Scene::isRoutineRunning(RoutineId id) const {
    for (const auto& r : routines_)
        if (r.id == id.value && r.handle && r.owner) return true;
    return false;
}

size_t Scene::routineCount() const {
    size_t n = 0;
    for (const auto& r : routines_)
        if (r.handle && r.owner) ++n;
    return n;
}

// Resumes the routines whose wait is over. The FixedStep phase wakes only FixedStep waits; any
// other phase leaves those alone and handles the rest, once frameCount has passed afterFrame.
void Scene::runRoutines(WaitKind phase) {
    TimeState& t = Engine::get().time();
    // A nested call finds resuming_ already set and leaves the freeing of frames to the outermost
    // pass.
    bool outer = !resuming_;
    resuming_ = true;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot& slot = routines_[i];
        if (!slot.handle || !slot.owner) continue;
        auto& p = slot.handle.promise();
        bool ready = false;
        if (phase == WaitKind::FixedStep) {
            ready = p.wait == WaitKind::FixedStep && t.fixedStepCount > p.afterFixed;
        } else if (t.frameCount > p.afterFrame) {
            switch (p.wait) {
                case WaitKind::None:
                case WaitKind::NextFrame: ready = true; break;
                // The small tolerance keeps rounding errors in the times from holding a wait back
                // for one more frame.
                case WaitKind::GameTime: ready = t.time >= p.until - 1e-9; break;
                case WaitKind::RealTime: ready = t.realtimeSinceStartup >= p.until - 1e-9; break;
                case WaitKind::Until: ready = !p.predicate || p.predicate(); break;
                // A stopped routine counts as over too, so whoever waits for it goes on.
                case WaitKind::Routine: ready = !isRoutineRunning({p.waitFor}); break;
                case WaitKind::FixedStep: break;
            }
        }
        if (!ready) continue;
        Routine::Handle h = slot.handle;
        // The wait is cleared before resuming, because the routine sets its next one while it
        // runs.
        p.wait = WaitKind::None;
        p.predicate = nullptr;
        h.resume();
        if (h.done()) {
            routines_[i].owner = nullptr;  // slot reference may have moved
        }
    }
    if (outer) {
        resuming_ = false;
        // Finished and stopped routines are freed here, never while one of them runs.
        for (auto& r : routines_)
            if (!r.owner && r.handle) { r.handle.destroy(); r.handle = {}; }
        routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineSlot& r) { return !r.handle; }),
                        routines_.end());
    }
}

// ---- destruction ----

void Scene::destroy(Object* object, float delay) {
    if (!object) return;
    double now = Engine::get().time().time;
    if (delay <= 0.0f) {
        // The object is marked at once but deleted only by flushDestroyed(); a due time of minus
        // infinity lets it pass whatever now is. A delayed request leaves the object unmarked
        // until its time comes.
        object->destroyRequested_ = true;
        destroyQueue_.push_back({Ref<Object>(object), -std::numeric_limits<double>::infinity()});
    } else {
        destroyQueue_.push_back({Ref<Object>(object), now + delay});
    }
}

// Returns the number of object trees deleted, not counting components or children. Objects that an
// onDestroy() queues without delay go in the same pass, since the loop rereads the size.
int Scene::flushDestroyed(double now) {
    int deleted = 0;
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (destroyQueue_[i].due > now) continue;
        Object* o = destroyQueue_[i].target.get();
        destroyQueue_[i].target.reset();
        // Already gone, for example as a child of a tree deleted earlier.
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            deleteObjectTree(go);
            ++deleted;
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            deleteComponent(c);
        }
    }
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](const PendingDestroy& p) { return !p.target.get(); }),
                        destroyQueue_.end());
    if (listsDirty_) compactLists();
    return deleted;
}

namespace {
void collectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform().children()) collectTree(&c->gameObject(), out);
}
}  // namespace

// Works in stages over the whole tree: everything leaves the world first, then each awoken
// behaviour gets onDestroy() once while the tree's objects still exist, then the lists are purged,
// and memory is freed last. Merging the stages would let an onDestroy() reach a relative that is
// already freed.
void Scene::deleteObjectTree(GameObject* root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    for (GameObject* go : tree) {
        go->destroyRequested_ = true;
        stopRoutinesOf(*go);
        for (auto& c : go->components_) {
            c->destroyRequested_ = true;
            c->refreshWorldState_();
        }
    }
    for (GameObject* go : tree)
        for (auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && !b->destroyedCalled_) {
                b->destroyedCalled_ = true;
                b->onDestroy();
            }
    // Detach the root from its parent or the root list.
    Transform& rt = root->transform();
    if (Transform* p = rt.parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &rt), sib.end());
        rt.parent_ = nullptr;
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
    }
    for (GameObject* go : tree) {
        auto it = tagIndex_.find(go->tag());
        if (it != tagIndex_.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), go), v.end());
        }
        for (auto& c : go->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                for (auto* list : {&updateList_, &lateList_, &fixedList_, &startQueue_})
                    for (auto& e : *list)
                        if (e == b) e = nullptr;
                listsDirty_ = true;
            }
            for (auto& e : pendingAwake_)
                if (e == c.get()) e = nullptr;
        }
    }
    pendingAwake_.erase(std::remove(pendingAwake_.begin(), pendingAwake_.end(), nullptr), pendingAwake_.end());
    // Sorted so that the two removals below can test membership by binary search instead of
    // walking the tree for each object.
    std::vector<GameObject*> dead(tree);
    std::sort(dead.begin(), dead.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](GameObject* g) { return std::binary_search(dead.begin(), dead.end(), g); }),
                   objects_.end());
    // Free children first so no component outlives the object it belongs to.
    std::vector<std::unique_ptr<GameObject>> doomed;
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [&](std::unique_ptr<GameObject>& g) {
                                    if (!std::binary_search(dead.begin(), dead.end(), g.get())) return false;
                                    doomed.push_back(std::move(g));
                                    return true;
                                }),
                 owned_.end());
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        (*it)->components_.clear();
        it->reset();
    }
}

// Keeps the same order for a single component: out of the world, routines stopped, onDestroy(),
// list entries cleared, and only then erased, which frees it. Its object stays.
void Scene::deleteComponent(Component* c) {
    GameObject& go = c->gameObject();
    c->destroyRequested_ = true;
    c->refreshWorldState_();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        stopRoutinesOf(*b);
        if (b->awoken_ && !b->destroyedCalled_) {
            b->destroyedCalled_ = true;
            b->onDestroy();
        }
        for (auto* list : {&updateList_, &lateList_, &fixedList_, &startQueue_})
            for (auto& e : *list)
                if (e == b) e = nullptr;
        listsDirty_ = true;
    }
    for (auto& e : pendingAwake_)
        if (e == c) e = nullptr;
    pendingAwake_.erase(std::remove(pendingAwake_.begin(), pendingAwake_.end(), nullptr), pendingAwake_.end());
    auto& comps = go.components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                comps.end());
}

// startQueue_ is left out here, as runStarts() skips nulls and empties it.
void Scene::compactLists() {
    for (auto* list : {&updateList_, &lateList_, &fixedList_})
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    listsDirty_ = false;
}

// Only the flag of the root counts; children stay or go with it. The roots are gathered first
// because deletion changes roots_. Afterwards the queues are purged of entries whose target is
// gone.
void Scene::unloadNonPersistent() {
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (!r->persistent()) doomed.push_back(r);
    for (GameObject* r : doomed) deleteObjectTree(r);
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](const PendingDestroy& p) { return !p.target.get(); }),
                        destroyQueue_.end());
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const DelayedCall& d) { return !d.target.get(); }),
                   delayed_.end());
    compactLists();
}

}  // namespace eng
