/*
 * Adds income to the profile's two balances, then shows the result on counters found by tag. The
 * old balances are read before the write, because the profile afterwards holds only the new ones
 * and a count needs its starting value.
 */
#include "game/profile/CreditingRule.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/Player.h"
#include "game/profile/UpdatingCookiesValue.h"
#include "game/profile/updatingCashValue.h"

namespace {
template <class Counter> Counter* counterOn(const char* tag) {
    eng::GameObject* go = eng::GameObject::findWithTag(tag);
    return go ? go->getComponent<Counter>() : nullptr;
}

// Both ends must be set before mannualUpdate2, which works out its step from their difference;
// AtOnce lets the counter read the profile itself.
template <class Counter> void show(Counter* counter, int32_t before, int32_t after, CreditingRule::Display display) {
    if (!counter) return;
    if (display == CreditingRule::Display::AtOnce) {
        counter->mannualUpdate();
        return;
    }
    counter->beforeChange = before;
    counter->afterChange = after;
    counter->mannualUpdate2();
}
}  // namespace

int32_t CreditingRule::add(int32_t balance, int32_t amount) {
    // Adding in 64 bits avoids signed overflow: 2147483600 + 100 gives 2147483700, which is then
    // held at 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

bool CreditingRule::credit(int32_t cash, int32_t cookies, Display display) {
    Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("Credit of ", cash, " cash and ", cookies, " cookies: no profile in this scene");
        return false;
    }
    const int32_t cashBefore = profile->Money, cookiesBefore = profile->Cookies;
    const bool saved = profile->change([&](Player& p) {
        p.Money = add(p.Money, cash);
        p.Cookies = add(p.Cookies, cookies);
    });
    if (!saved) eng::Log::error("Credit of ", cash, " cash and ", cookies, " cookies could not be saved");
    // An amount of 0 leaves its counter alone, so a count already running there goes on.
    if (cash != 0) show(counterOn<updatingCashValue>(tags::kTextCash), cashBefore, profile->Money, display);
    if (cookies != 0) show(counterOn<UpdatingCookiesValue>(tags::kTextCookies), cookiesBefore, profile->Cookies, display);
    return saved;
}
