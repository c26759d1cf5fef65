#pragma once
#include "engine/core/Behaviour.h"

/// Launch counter of the home menu: `firstTime` counts the application starts that reached it.
class Logging : public eng::Behaviour {
public:
    Logging();

    /// Adds 1 to the profile's `firstTime` and saves, while `StaticScript::savedVariable` is still 0
    /// (no practice, match or endless-rally scene visited since start), and at most once per run,
    /// so a second call in the same menu visit does not count a second start.
    void increaseLogCount();

    /// True once this run was counted.
    static bool countedThisRun() { return counted_; }
    /// Starts a new run for the counter (the process starts with it; tests call it).
    static void beginRun() { counted_ = false; }

private:
    static inline bool counted_ = false;
};
