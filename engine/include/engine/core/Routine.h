#pragma once
/// Timed routines: C++20 coroutines owned by a behaviour and resumed by the scene.
///
///     Routine Blink() {
///         for (;;) { image->setEnabled(!image->enabled()); co_await waitSeconds(0.5f); }
///     }
///     startRoutine(Blink());
///
/// A started routine runs at once up to its first wait. It is resumed after the frame's
/// delayed calls (step 5 of the frame), except `waitFixedStep`, which resumes after the next
/// physics step. Every wait lasts at least until the next frame. Routines stop when their
/// object is deactivated or destroyed, not when the behaviour is disabled.
/// Coroutine frames come from a pool, so starting one allocates nothing once warmed up.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, FixedStep, Until, Routine };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;          // game or real time to wake at
        uint64_t afterFrame = 0;   // never resume in the frame of the wait
        uint64_t afterFixed = 0;   // fixed-step count for waitFixedStep
        uint32_t waitFor = 0;      // routine id for co_await on a started routine
        std::function<bool()> predicate;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

/// Identifies a started routine; 0 means none.
struct RoutineId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
double gameTimeNow();
double realTimeNow();
uint64_t frameNow();
uint64_t fixedStepsNow();
}  // namespace detail

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = kind;
        p.afterFrame = detail::frameNow();
        if (kind == WaitKind::GameTime) p.until = detail::gameTimeNow() + seconds;
        if (kind == WaitKind::RealTime) p.until = detail::realTimeNow() + seconds;
        if (kind == WaitKind::FixedStep) p.afterFixed = detail::fixedStepsNow();
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::Until;
        p.afterFrame = detail::frameNow();
        p.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

struct RoutineAwaiter {
    RoutineId id;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Routine;
        h.promise().waitFor = id.value;
        h.promise().afterFrame = detail::frameNow();
    }
    void await_resume() const noexcept {}
};

/// Resume in the next frame.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0.0}; }
/// Resume once `seconds` of game time (scaled) have passed.
inline WaitAwaiter waitSeconds(float seconds) { return {WaitKind::GameTime, seconds}; }
/// Resume once `seconds` of real time have passed, whatever the time scale.
inline WaitAwaiter waitRealtime(float seconds) { return {WaitKind::RealTime, seconds}; }
/// Resume after the next physics step.
inline WaitAwaiter waitFixedStep() { return {WaitKind::FixedStep, 0.0}; }
/// Resume in the first frame (after this one) in which `predicate` holds.
inline UntilAwaiter waitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }
/// Resume once the started routine `id` has finished or was stopped.
inline RoutineAwaiter waitFor(RoutineId id) { return {id}; }

}  // namespace eng
