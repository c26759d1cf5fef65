#pragma once
#include <memory>
#include <string>

#include "app/RunOptions.h"
#include "engine/core/Engine.h"

namespace app {

/// The scene to start in when none is given: the home menu once it exists.
std::string defaultScene();
/// Engine settings from the options: a fixed 1/60 s clock when `fixedClock`, else the wall clock.
eng::EngineConfig engineConfig(const RunOptions& options, bool headless, bool fixedClock);
/// The scene to start in; empty, with the reason and the registered names printed, when unknown.
std::string resolveScene(const RunOptions& options);
/// Adds the autoplay bot to the engine's input when asked; false (printed) when the build has none.
bool attachAutoplay(eng::Engine& engine, const RunOptions& options, std::unique_ptr<eng::InputSource>& bot);
/// Runs the frames without a window on a fixed 60 Hz clock; writes the report if asked.
int runHeadless(const RunOptions& options);

}  // namespace app
