#include "engine/core/Routine.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Size-class free lists: coroutine frames of the same routine come back to the same bin,
// so a routine started every frame stops allocating after its first round.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kBins = 64;  // frames up to 4 KiB are pooled
struct FramePool {
    std::vector<void*> bins[kBins];
    ~FramePool() {
        for (auto& b : bins)
            for (void* p : b) ::operator delete(p);
    }
};
FramePool& pool() {
    static FramePool p;
    return p;
}
std::size_t binOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t bin = binOf(size);
    if (bin < kBins) {
        auto& list = pool().bins[bin];
        if (!list.empty()) {
            void* p = list.back();
            list.pop_back();
            return p;
        }
        return ::operator new(bin * kGranule);
    }
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    std::size_t bin = binOf(size);
    if (bin < kBins) {
        auto& list = pool().bins[bin];
        try {
            list.push_back(p);
            return;
        } catch (...) {
        }
    }
    ::operator delete(p);
}

void Routine::promise_type::unhandled_exception() {
    Log::error("a routine threw an exception; it is stopped");
}

bool RoutineAwaiter::await_ready() const noexcept {
    return !Engine::exists() || !Engine::get().scene().isRoutineRunning(id);
}

namespace detail {
double gameTimeNow() { return Engine::get().time().time; }
double realTimeNow() { return Engine::get().time().realtimeSinceStartup; }
uint64_t frameNow() { return Engine::get().time().frameCount; }
uint64_t fixedStepsNow() { return Engine::get().time().fixedStepCount; }
}  // namespace detail

}  // namespace eng
