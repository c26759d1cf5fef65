/*
 * Gives a behaviour its timed calls, routines and named operations. Timers and routines are handed
 * to the owning object's scene, keyed by this behaviour, while operations sit in a list searched
 * by name. Both invoke methods check that the name is registered before they queue anything, and
 * callOp finds the function by the same name.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

Behaviour::~Behaviour() = default;

void Behaviour::onWorldEnable_() {
    onEnable();
    // Queued only while neither started nor already waiting, so switching the behaviour off and on
    // does not queue a second start.
    if (!started_ && !startQueued_) gameObject().scene().queueStart(this);
}

void Behaviour::onWorldDisable_() { onDisable(); }

void Behaviour::invoke(std::string_view op, float delay) {
    if (!hasOp(op)) {
        Log::warning("invoke: ", name(), " has no operation \"", op, "\"");
        return;
    }
    Scene& s = gameObject().scene();
    // The due time is on the scaled game clock, so a time scale of 0 holds the call back. The
    // negative period sets a single call apart, as invokeRepeating never passes one below 0.
    s.addDelayedCall(*this, op, Time::timeAsDouble() + delay, -1.0f);
}

void Behaviour::invokeRepeating(std::string_view op, float delay, float rate) {
    if (!hasOp(op)) {
        Log::warning("invokeRepeating: ", name(), " has no operation \"", op, "\"");
        return;
    }
    gameObject().scene().addDelayedCall(*this, op, Time::timeAsDouble() + delay, rate > 0 ? rate : 0.0f);
}

void Behaviour::cancelInvoke() { gameObject().scene().cancelDelayedCalls(*this, {}, true); }
void Behaviour::cancelInvoke(std::string_view op) { gameObject().scene().cancelDelayedCalls(*this, op, false); }
bool Behaviour::isInvoking(std::string_view op) const { return gameObject().scene().hasDelayedCall(*this, op, false); }
bool Behaviour::isInvoking() const { return gameObject().scene().hasDelayedCall(*this, {}, true); }

RoutineId Behaviour::startRoutine(Routine routine) { return gameObject().scene().startRoutine(*this, std::move(routine)); }
void Behaviour::stopRoutine(RoutineId id) { gameObject().scene().stopRoutine(*this, id); }
void Behaviour::stopAllRoutines() { gameObject().scene().stopRoutinesOf(*this); }

void Behaviour::addOp(std::string_view name, std::function<void(const Value&)> fn) {
    // Registering a name again replaces its function in place, so a name has one entry.
    for (auto& e : ops_)
        if (e.name == name) { e.fn = std::move(fn); return; }
    ops_.push_back({name, std::move(fn)});
}

bool Behaviour::callOp(std::string_view name, const Value& arg) {
    for (size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].name == name) {
            // Copy: the operation may register or replace operations.
            auto fn = ops_[i].fn;
            fn(arg);
            return true;
        }
    return false;
}

bool Behaviour::hasOp(std::string_view name) const {
    for (const auto& e : ops_)
        if (e.name == name) return true;
    return false;
}

// A float is cut toward zero, so 2.9 gives 2 and -2.9 gives -2; a string gives 0.
int Behaviour::asInt(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}
float Behaviour::asFloat(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0.0f;
}
std::string Behaviour::asString(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

}  // namespace eng
