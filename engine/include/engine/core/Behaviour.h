#pragma once
/// Game code: a component whose hooks the engine calls.
///
/// Lifecycle contract
/// - `awake`: once, when the behaviour first exists on an object that is active in the
///   hierarchy, even if the behaviour itself is disabled. Objects made by a scene set-up or
///   by `instantiate` get their awake (then onEnable) only after the whole set-up or
///   template has been built, so every field the set-up writes is there. Other objects may
///   not have run their own awake yet: look them up, but do not rely on their state.
/// - `onEnable` / `onDisable`: each time the behaviour starts / stops being enabled on an
///   active object (including activation of a parent and destruction).
/// - `start`: once, before the first `fixedUpdate` or `update` of the behaviour, and only
///   while it is enabled on an active object. Every awake of the same set-up has run.
/// - `fixedUpdate` (each 0.02 s of game time, before the physics step), `update` (each frame),
///   `lateUpdate` (each frame after animation): only while enabled on an active object.
///   A behaviour opts in by overriding them (public); non-overridden hooks cost nothing.
/// - Trigger and collision hooks reach disabled behaviours too, after the physics step.
/// - `onBecameVisible` / `onBecameInvisible`: a renderer on the object entered / left the view
///   of every camera.
/// - `onDestroy`: once, at the end of the frame in which the object or behaviour was destroyed,
///   if it had awoken. After that the behaviour is deleted; `Ref`s to it read null.
///
/// Named operations: a behaviour registers the operations that others call by name
/// (`op("Delay", &X::Delay)` or `TT_OP(X, Delay)` in its constructor). `invoke` calls one after a
/// delay in game time (also while disabled; cancelled when the object dies); `sendMessage` on a
/// game object calls it on every behaviour of the object that offers it.
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace eng {

class Collider;
struct Collision;

enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    /// Calls the named operation after `delay` seconds of game time.
    void invoke(std::string_view op, float delay);
    /// Calls it after `delay`, then every `rate` seconds.
    void invokeRepeating(std::string_view op, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view op);
    bool isInvoking(std::string_view op) const;
    bool isInvoking() const;

    /// Starts a routine; it runs now up to its first wait. Fails (logged, returns 0) on an
    /// inactive object.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    /// Calls the operation `name` if this behaviour offers it; returns whether it did.
    bool callOp(std::string_view name, const Value& arg = {});
    bool hasOp(std::string_view name) const;

    uint32_t hookMask() const { return hooks_; }
    bool hasStarted() const { return started_; }
    bool hasAwoken() const { return awoken_; }

protected:
    Behaviour() = default;

    template <class T> void op(std::string_view name, void (T::*fn)()) {
        addOp(name, [this, fn](const Value&) { (static_cast<T*>(this)->*fn)(); });
    }
    template <class T> void op(std::string_view name, void (T::*fn)(int)) {
        addOp(name, [this, fn](const Value& v) { (static_cast<T*>(this)->*fn)(asInt(v)); });
    }
    template <class T> void op(std::string_view name, void (T::*fn)(float)) {
        addOp(name, [this, fn](const Value& v) { (static_cast<T*>(this)->*fn)(asFloat(v)); });
    }
    template <class T> void op(std::string_view name, void (T::*fn)(bool)) {
        addOp(name, [this, fn](const Value& v) { (static_cast<T*>(this)->*fn)(asInt(v) != 0); });
    }
    template <class T> void op(std::string_view name, void (T::*fn)(const std::string&)) {
        addOp(name, [this, fn](const Value& v) { (static_cast<T*>(this)->*fn)(asString(v)); });
    }
    void addOp(std::string_view name, std::function<void(const Value&)> fn);

    static int asInt(const Value& v);
    static float asFloat(const Value& v);
    static std::string asString(const Value& v);

private:
    friend class GameObject;
    friend class Scene;
    void onWorldEnable_() override;
    void onWorldDisable_() override;

    struct OpEntry {
        std::string_view name;
        std::function<void(const Value&)> fn;
    };
    std::vector<OpEntry> ops_;
    uint32_t hooks_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyedCalled_ = false;
};

/// Registers member `Name` of class `Cls` as the operation "Name".
#define TT_OP(Cls, Name) op(#Name, &Cls::Name)

namespace detail {
template <class T> constexpr uint32_t hookMaskOf() {
    uint32_t m = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>) m |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>) m |= kHookLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>) m |= kHookFixedUpdate;
    }
    return m;
}
}  // namespace detail

}  // namespace eng
