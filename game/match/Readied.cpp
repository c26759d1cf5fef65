/*
 * Turns ready-button presses into the match manager's ready flag. After the first and after the
 * second game one press goes to an advertisement and returns without setting ready, so a further
 * press is needed to start the next game.
 */
#include "game/match/Readied.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

Readied::Readied() {
    TT_OP(Readied, BeReady);
    TT_OP(Readied, canPlayGameTrue);
}

void Readied::awake() {
    if (!playOutManager_Script)
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayOutManager))
            playOutManager_Script = go->getComponent<Play_Out_Manager>();
}

void Readied::BeReady() {
    Play_Out_Manager* manager = playOutManager_Script.get();
    if (!manager) {
        eng::Log::error("Readied: no match manager on \"", tags::kPlayOutManager, "\"; the press is ignored");
        return;
    }
    const int games = manager->gamesDecided();
    if (games == 1 && adsOnce) {
        showBetweenGamesAd();
        adsOnce = false;
        canPlayGame = true;
        return;
    }
    if (games == 2 && adsTwice) {
        showBetweenGamesAd();
        adsTwice = false;
        canPlayGame = true;
        return;
    }
    // In the first game the gap below has no effect, as canPlayGame is set on every press.
    if (games == 0) canPlayGame = true;
    if (!canPlayGame) return;
    manager->ready = true;
    // From the second game on, presses that follow this one within kPressGap are dropped.
    canPlayGame = false;
    invoke("canPlayGameTrue", kPressGap);
}

void Readied::canPlayGameTrue() { canPlayGame = true; }

void Readied::showBetweenGamesAd() {
    eng::GameObject* ads = eng::GameObject::findWithTag(tags::kAdsManager);
    if (!ads || ads->sendMessage(messages::kPlayInterstitialAd) == 0)
        eng::Log::warning("Readied: no \"", messages::kPlayInterstitialAd, "\" on \"", tags::kAdsManager, "\"; no advertisement between games");
}
