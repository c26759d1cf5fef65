/*
 * Pays rewards into the scene's profile and refreshes the balance displays, or asks a lesson
 * result to double itself. credit notes the old balances, changes the profile through
 * Player::change, and then updates the counters in the chosen way.
 */
#include "game/services/RewardCredit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"
#include "game/profile/UpdatingCookiesValue.h"
#include "game/profile/updatingCashValue.h"

namespace rewardcredit {

int32_t add(int32_t balance, int32_t amount) {
    // Summed in 64 bits so the overflow can be seen: 2147483600 + 100 gives 2147483700, which is
    // clamped to 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

namespace {
template <class Counter> void count(const char* tag, int32_t before, int32_t after) {
    eng::GameObject* go = eng::GameObject::findWithTag(tag);
    Counter* counter = go ? go->getComponent<Counter>() : nullptr;
    if (!counter) return;
    counter->beforeChange = before;
    counter->afterChange = after;
    counter->mannualUpdate2();
}
}  // namespace

bool credit(int cash, int cookies, Display display) {
    Player* player = Player::find();
    if (!player) {
        eng::Log::error("Reward of ", cash, " cash and ", cookies, " cookies not paid: the scene has no profile on \"", tags::kSaving, "\"");
        return false;
    }
    // Read before the change, which overwrites both balances; the counters need the old values to
    // count from.
    const int32_t cashBefore = player->Money, cookiesBefore = player->Cookies;
    const bool saved = player->change([&](Player& p) {
        p.Money = add(p.Money, cash);
        p.Cookies = add(p.Cookies, cookies);
    });
    if (display == Display::Count) {
        // The end value is read back from the profile, so a clamped balance is shown as stored. A
        // zero amount leaves its counter alone.
        if (cash != 0) count<updatingCashValue>(tags::kTextCash, cashBefore, player->Money);
        if (cookies != 0) count<UpdatingCookiesValue>(tags::kTextCookies, cookiesBefore, player->Cookies);
    } else {
        for (const char* counter : {tags::kTextCash, tags::kTextCookies})
            if (eng::GameObject* go = eng::GameObject::findWithTag(counter)) go->sendMessage(messages::kMannualUpdate);
    }
    // The displays have been refreshed even if saving failed; only this result tells the caller.
    return saved;
}

bool doubleLessonResult(bool cash) {
    const char* tag = cash ? tags::kTextCash : tags::kTextCookies;
    const char* op = cash ? messages::kDoubleCash : messages::kDoubleCookies;
    eng::GameObject* display = eng::GameObject::findWithTag(tag);
    // A display that is found but has no receiver for the message ends in the same error as a
    // missing one.
    if (display && display->sendMessage(op) > 0) return true;
    eng::Log::error("Reward granted but no lesson result answers \"", op, "\" on \"", tag, "\"; nothing doubled");
    return false;
}

}  // namespace rewardcredit
