#pragma once
/// The economy's pieces of the home menu: the balance bar with the two counting balances, the
/// persistent server clock, and the daily-reward calendar with its claim button and the daily
/// event. Each creates its own object tree; call after the profile holder exists.
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// A canvas "BalanceCanvas" with the cash ("TextCash") and cookies ("TextCookies") balances at
/// the top right; returns the canvas.
eng::GameObject* createBalanceBar(eng::Scene& scene);

/// The server clock (`TimeManager`, which survives scene loads; a second one removes itself).
eng::GameObject* createServerClock(eng::Scene& scene);

/// A canvas `objects::kDailyRewardsCanvas` (the home daily-reward button's): fifteen day boxes (today's lit by the server clock), each with
/// its payout, the claim button ("BttnClaimReward", `DailyReward`) with its progress ring, the
/// daily event button ("BttnDailyEvent") and a close button ("BttnCalendarClose", which
/// disables the canvas). Shown when `shown`; returns the canvas object.
eng::GameObject* createDailyRewardCalendar(eng::Scene& scene, bool shown);
/// Shows the calendar of `createDailyRewardCalendar` (for the home menu's daily-reward button).
void openDailyRewardCalendar();

/// A canvas "FanLetterCanvas": the fan-letter button ("BttnFanLetter", with its attention
/// mark) opens the letter with freshly drawn amounts ("WowCashAmt", "WowCookiesAmt"); its collect
/// button ("BttnPayOutOk") pays them and turns the letter off until it is offered again.
eng::GameObject* createFanLetter(eng::Scene& scene);

}  // namespace scenes::pieces
