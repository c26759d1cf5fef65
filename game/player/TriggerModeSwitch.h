#pragma once
/// The court mode decides which hit triggers of the paddle may fire. Each switch sets some of
/// the smash (II), rally (III, III_WL) and lob (IV) permissions and leaves the others alone.
#include <optional>

#include "engine/core/GameObject.h"

struct TriggerMode {
    std::optional<bool> smash, rally, rallyWL, lob;
};

namespace triggermode {
inline constexpr TriggerMode kLobbing{false, std::nullopt, false, true};
inline constexpr TriggerMode kLobbingWarmUp{false, false, std::nullopt, true};
inline constexpr TriggerMode kRallies{false, std::nullopt, true, false};
inline constexpr TriggerMode kRalliesWarmUp{false, true, std::nullopt, false};
inline constexpr TriggerMode kSmash{true, false, std::nullopt, false};

/// Applies `mode` to the hit triggers on `batMe` (those it carries).
void apply(eng::GameObject* batMe, const TriggerMode& mode);
}  // namespace triggermode
