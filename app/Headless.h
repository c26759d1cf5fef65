#pragma once
#include "app/RunOptions.h"

namespace app {

/// The scene to start in when none is given: the home menu once it exists.
std::string defaultScene();
/// Runs the frames without a window on a fixed 60 Hz clock; writes the report if asked.
int runHeadless(const RunOptions& options);

}  // namespace app
