#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Input.h"

namespace bot {
/// The autoplay bot as an input source for the engine.
std::unique_ptr<eng::InputSource> makeAutoplay(float skill, uint64_t seed);
}  // namespace bot
