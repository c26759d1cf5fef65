#pragma once
/// Paying rewards by the economy's crediting rule: find the profile, add, save in the same step.

namespace rewardcredit {

/// Adds `cash` and `cookies` to the profile of the loaded scene and saves it, then refreshes
/// the balance counters. False (logged) when the scene has no profile or the save failed.
bool credit(int cash, int cookies);

/// Doubles the lesson result shown on the practice results panel: `cash` asks the cash
/// result, else the cookies result. False (logged) when no result display answers.
bool doubleLessonResult(bool cash);

}  // namespace rewardcredit
