#pragma once
/// Base of everything the scene owns, and generational references to it.
///
/// A `Ref<T>` survives its target: once the object is deleted (at the end of the frame
/// in which it was destroyed) `get()` returns nullptr instead of touching freed memory.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return gen_; }
    /// True once destroy was requested; the object still exists until the frame ends.
    bool isDestroyed() const { return destroyRequested_; }

    /// Resolve a slot/generation pair to the live object, or nullptr.
    static Object* resolve(uint32_t slot, uint32_t gen);

protected:
    bool destroyRequested_ = false;

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
    friend class Scene;
};

/// Generational handle; use it for any object held across frames that may die.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit by design, refs are written like pointers
        if (p) { slot_ = p->slot(); gen_ = p->generation(); }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : slot_(o.slot_), gen_(o.gen_) {}

    T* get() const { return gen_ ? static_cast<T*>(Object::resolve(slot_, gen_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }  // NOLINT
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { slot_ = gen_ = 0; }

private:
    template <class U> friend class Ref;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace eng
