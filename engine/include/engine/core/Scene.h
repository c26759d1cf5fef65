#pragma once
/// The loaded scene: owns the game objects and runs their behaviours, delayed calls and routines.
/// Structural changes made while it iterates (new objects, destroys, activation) are queued
/// and applied at safe points, so hooks may create and destroy freely.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace eng {

/// A template: a builder function that creates one object tree in the scene and returns its root.
struct Prefab {
    std::string name;
    std::function<GameObject*(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    /// New root object (or child of `parent`), active, at the origin.
    GameObject* createGameObject(std::string name, Transform* parent = nullptr);
    /// Builds the template and places its root; awake/onEnable of the whole tree run before
    /// this returns, start before its first update.
    GameObject* instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab);

    /// Destroys an object (with its children) or a component at the end of the frame,
    /// or after `delay` seconds of game time. It is still found until then.
    void destroy(Object* object, float delay = 0.0f);

    /// Scope in which new components wait with awake/onEnable until the scope ends.
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;
    void findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    /// Lookups by tag, name or path that found nothing, kept while recording ("tag:X",
    /// "name:X"): the whole-scene check compares them with the absences the rules probe for.
    void recordMissedLookups(bool on) { recordMisses_ = on; }
    const std::set<std::string>& missedLookups() const { return missedLookups_; }
    size_t objectCount() const { return objects_.size(); }
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (GameObject* r : roots_)
            if (T* p = r->getComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }

    // Frame phases, driven by the engine.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runDelayedCalls(double now);
    void runRoutines(WaitKind phase);
    void runLateUpdate();
    /// Deletes what was destroyed (whose delay expired); returns how many objects went.
    int flushDestroyed(double now);
    /// Destroys every non-persistent object at once (scene unload).
    void unloadNonPersistent();

    // Used by behaviours.
    void addDelayedCall(Behaviour& b, std::string_view op, double due, float rate);
    void cancelDelayedCalls(const Behaviour& b, std::string_view op, bool all);
    bool hasDelayedCall(const Behaviour& b, std::string_view op, bool all) const;
    RoutineId startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(const Behaviour& owner, RoutineId id);
    void stopRoutinesOf(const Behaviour& owner);
    void stopRoutinesOf(const GameObject& object);
    bool isRoutineRunning(RoutineId id) const;
    size_t routineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Engine;
    friend class Behaviour;

    struct DelayedCall {
        Ref<Behaviour> target;
        std::string op;
        double due;
        float rate;  // < 0: once
        uint64_t seq;
    };
    struct RoutineSlot {
        Routine::Handle handle;
        Behaviour* owner;
        GameObject* object;
        uint32_t id;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    void registerObject(GameObject* go);
    void indexTag(GameObject* go, const std::string& oldTag);
    void componentAttached(Component* c);
    void awakeAndEnable(Component* c);
    void activationChanged(GameObject& go, bool nowActive);
    void queueStart(Behaviour* b);
    void resumeRoutine(size_t index);
    void deleteObjectTree(GameObject* go);
    void deleteComponent(Component* c);
    void compactLists();
    template <class F> void forEachHooked(std::vector<Behaviour*>& list, F&& fn);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> owned_;  // all objects, creation order
    std::vector<GameObject*> objects_;
    std::vector<GameObject*> roots_;
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagIndex_;
    bool recordMisses_ = false;
    mutable std::set<std::string> missedLookups_;
    GameObject* missed(const char* kind, std::string_view what) const;

    std::vector<Behaviour*> updateList_, lateList_, fixedList_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;
    int iterating_ = 0;
    bool listsDirty_ = false;

    std::vector<DelayedCall> delayed_;
    uint64_t delayedSeq_ = 0;
    std::vector<size_t> dueScratch_;
    std::vector<RoutineSlot> routines_;
    bool resuming_ = false;
    uint32_t nextRoutineId_ = 1;
    std::vector<PendingDestroy> destroyQueue_;
};

}  // namespace eng
