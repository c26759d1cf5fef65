#include "game/services/RewardCredit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"

namespace rewardcredit {

bool credit(int cash, int cookies) {
    Player* player = Player::find();
    if (!player) {
        eng::Log::error("Reward of ", cash, " cash and ", cookies, " cookies not paid: the scene has no profile on \"", tags::kSaving, "\"");
        return false;
    }
    const bool saved = player->change([&](Player& p) {
        p.Money += cash;
        p.Cookies += cookies;
    });
    for (const char* counter : {tags::kTextCash, tags::kTextCookies})
        if (eng::GameObject* go = eng::GameObject::findWithTag(counter)) go->sendMessage(messages::kMannualUpdate);
    return saved;
}

bool doubleLessonResult(bool cash) {
    const char* tag = cash ? tags::kTextCash : tags::kTextCookies;
    const char* op = cash ? messages::kDoubleCash : messages::kDoubleCookies;
    eng::GameObject* display = eng::GameObject::findWithTag(tag);
    if (display && display->sendMessage(op) > 0) return true;
    eng::Log::error("Reward granted but no lesson result answers \"", op, "\" on \"", tag, "\"; nothing doubled");
    return false;
}

}  // namespace rewardcredit
