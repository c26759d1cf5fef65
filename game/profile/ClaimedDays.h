#pragma once
/// Which boxes of the reward calendar were claimed, kept in the profile's claim-date fields so
/// the marks survive a restart: `month`, `date` (day of the month) and `year` of the last claim,
/// and `claimedTime` one bit per box claimed in that claim's half month (days 1-15 or 16-31,
/// the fifteen boxes' cycle).
#include <cstdint>
#include <optional>

#include "game/profile/ServerTimeReply.h"

class Player;

namespace claimeddays {

/// The boxes claimed in `today`'s half month (all stored ones when `today` is unknown).
int32_t claimedBoxes(const Player& profile, const std::optional<ServerTimeReply>& today);
/// Adds `box` of `today` to the stored claims (a new half month starts them over) and saves.
bool record(Player& profile, const ServerTimeReply& today, int box);
/// Sets the calendar's claimed marks from the profile and the server clock's last reply.
void showOnCalendar();

}  // namespace claimeddays
