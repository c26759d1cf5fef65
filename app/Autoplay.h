#pragma once
/// Hooks the runner needs from optional parts of the build.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Input.h"

namespace app {

/// The autoplay bot as an input source, or nullptr when this build has none.
std::unique_ptr<eng::InputSource> makeAutoplay(float skill, uint64_t seed);
/// Applies a --lang choice (empty: keep the settings or system language).
void applyLanguage(const std::string& lang);

}  // namespace app
