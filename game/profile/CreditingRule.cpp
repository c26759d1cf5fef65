#include "game/profile/CreditingRule.h"

#include "engine/core/Log.h"
#include "game/profile/Player.h"

bool CreditingRule::credit(int32_t cash, int32_t cookies) {
    Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("CreditingRule: no profile to credit ", cash, " cash and ", cookies, " cookies");
        return false;
    }
    return profile->change([cash, cookies](Player& p) {
        p.Money += cash;
        p.Cookies += cookies;
    });
}
