/*
 * Turns the profile's last claim date and bit mask into calendar marks, and writes new claims
 * back. Reading and recording both go through claimedBoxes, which drops the stored bits once today
 * lies in another half month than the last claim.
 */
#include "game/profile/ClaimedDays.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"
#include "game/profile/Claimed.h"
#include "game/profile/Day.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/Player.h"
#include "game/profile/TimeManager.h"

namespace claimeddays {

namespace {
// Numbers the half months in order: 2024, month 3, day 15 gives (24288 + 3) * 2 = 48582, and day
// 16 gives 48583.
int halfMonth(int year, int month, int day) { return (year * 12 + month) * 2 + (day > 15 ? 1 : 0); }
}  // namespace

int32_t claimedBoxes(const Player& profile, const std::optional<ServerTimeReply>& today) {
    if (profile.year == 0) return 0;
    if (today &&
        halfMonth(today->year, today->month, today->day) != halfMonth(profile.year, profile.month, profile.date))
        return 0;
    return profile.claimedTime & ((1 << TimeManager::kBoxCount) - 1);
}

bool record(Player& profile, const ServerTimeReply& today, int box) {
    if (box < 0 || box >= TimeManager::kBoxCount) return false;
    // Must be read before the date fields are overwritten, or claims of an earlier half month
    // would pass as today's.
    const int32_t kept = claimedBoxes(profile, today);
    return profile.change([&](Player& p) {
        p.month = today.month;
        p.date = today.day;
        p.year = today.year;
        p.claimedTime = kept | (1 << box);
    });
}

void showOnCalendar() {
    const Player* profile = Player::find();
    const TimeManager* clock = TimeManager::sharedInstance.get();
    const int32_t boxes = profile ? claimedBoxes(*profile, clock ? clock->lastReply() : std::nullopt) : 0;
    // The marks are tagged in box order; `Claimed` shows those whose `Day.day` is 1.
    const auto marks = eng::GameObject::findGameObjectsWithTag(tags::kClaimed);
    for (size_t i = 0; i < marks.size(); ++i) {
        if (Day* day = marks[i]->getComponent<Day>()) day->day = (boxes >> i) & 1;
        // All images go off first, because DimClaimedDayBox only switches marks on.
        if (auto* image = marks[i]->getComponent<eng::Image>()) image->setEnabled(false);
    }
    eng::GameObject* calendar = eng::GameObject::find(objects::kDailyRewardsCanvas);
    if (Claimed* claimed = calendar ? calendar->getComponentInChildren<Claimed>() : nullptr)
        claimed->DimClaimedDayBox();
}

}  // namespace claimeddays
