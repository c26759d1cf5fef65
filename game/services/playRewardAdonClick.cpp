/*
 * Carries a rewarded advertisement from the button press to the payout. A press checks that an ad
 * is ready, silences the home menu and hands three callbacks to the mediation SDK. The grant
 * callback copies the pending choice from the ads manager, pays it according to the scene and the
 * choice, and stores the time; the other two pay nothing and bring the home menu's sound back.
 */
#include "game/services/playRewardAdonClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/profile/PrefKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardCredit.h"

namespace {
bool inHomeMenu() { return eng::SceneManager::activeSceneName() == scenes::kStartMenu; }

// Switches the audio source itself off or on and leaves its volume alone; a missing object or
// source is skipped.
void setSounds(bool on) {
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kSounds))
        if (auto* source = go->getComponent<eng::AudioSource>()) source->setEnabled(on);
}

void showFanLetterThanks() {
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kFanLetterButtonsPA1)) go->setActive(false);
    if (eng::GameObject* canvas = eng::GameObject::findWithTag(tags::kCanvasFanLetter)) canvas->sendMessage(messages::kTurnOnPanelCongrats);
}

void showHomeGift() {
    if (eng::GameObject* fx = eng::GameObject::findWithTag(tags::kCameraFX))
        if (auto* cam = fx->getComponent<eng::Camera>()) cam->setEnabled(true);
    for (const char* path : {objects::kHomeMenuButtons, objects::kHomeMenuLogo})
        if (eng::GameObject* go = eng::GameObject::find(path)) go->setActive(false);
}

void storeLastAdTime() {
    eng::Prefs::setFloat(prefkeys::kLastAdTime, eng::Time::realtimeSinceStartup());
    eng::Prefs::save();
}
}  // namespace

playRewardAdonClick::playRewardAdonClick() { TT_OP(playRewardAdonClick, PlayRewardAdOnClick); }

void playRewardAdonClick::PlayRewardAdOnClick() {
    eng::AdMediation& sdk = eng::AdMediation::get();
    // This check comes before the sound goes off: with no ad shown, no callback would turn it on
    // again.
    if (!sdk.isRewardedReady(placements::kMediationRewarded)) {
        eng::Log::info("Rewarded advertisement not ready; nothing shown, nothing paid");
        return;
    }
    if (inHomeMenu()) setSounds(false);
    eng::RewardCallbacks callbacks;
    // The callbacks capture a raw this, so they are valid only while this component lives.
    callbacks.granted = [this](int type, int value) { OnRewardGranted(type, value); };
    callbacks.declined = [this] { OnRewardDeclined(); };
    callbacks.unavailable = [this] { OnRewardUnavailable(); };
    callbacks.owner = this;
    sdk.showRewarded(placements::kMediationRewarded, std::move(callbacks));
}

void playRewardAdonClick::OnRewardGranted(int rewardType, int rewardValue) {
    setSounds(true);
    // Read at grant time, so the choice paid is the one pending when the grant arrives. Without a
    // manager the three fields keep the values they had.
    if (AdsManager* ads = AdsManager::find()) {
        CashOrCookies = ads->CashOrCookies;
        howMuchCash = ads->howMuchCash;
        howManyCookies = ads->howManyCookies;
    }
    // The type only selects the log lines; any value leads to the same payout.
    if (rewardType == 1) {
        eng::Log::info("Reward granted (coins)");
        eng::Log::info("Reward value: ", rewardValue);
    } else if (rewardType == 0) {
        eng::Log::info("Reward granted (item)");
    }
    payChoice_();
    storeLastAdTime();
}

void playRewardAdonClick::payChoice_() {
    // The amount is always the game's own; the SDK's value is only logged.
    const What_Scene_Is_This* marker = What_Scene_Is_This::find();
    // Returning from here ends the payout alone; the caller still stores the ad time.
    if (!marker) {
        eng::Log::info("Reward granted outside a game scene; nothing to pay");
        return;
    }
    if (marker->Practice_Scene) {
        // Choice 1 passes true and choice 2 passes false; other choices double nothing in a
        // practice scene.
        if (CashOrCookies == 1 || CashOrCookies == 2) rewardcredit::doubleLessonResult(CashOrCookies == 1);
        // Each lesson result doubles once: the pressed double button goes off.
        if (auto* button = getComponent<eng::Button>()) button->setInteractable(false);
        return;
    }
    switch (CashOrCookies) {
        case 1:
            // The flag is spent before paying and nothing here sets it again, so a second grant
            // for this choice pays no cash. Cookies have their own flag and can still be paid.
            if (!cashAddOnce) return;
            cashAddOnce = false;
            rewardcredit::credit(kOfferCash, 0);
            eng::Log::info("+ cash ", kOfferCash);
            return;
        case 2:
            if (!cookiesAddOnce) return;
            cookiesAddOnce = false;
            rewardcredit::credit(0, kOfferCookies);
            eng::Log::info("//+ cookies ", kOfferCookies);
            return;
        case 3:
        case 4:
            // These two choices pay the copied amounts, not the fixed offers: with howMuchCash 100
            // and howManyCookies 1, a single call credits both.
            rewardcredit::credit(howMuchCash, howManyCookies);
            eng::Log::info("+ cash: ", howMuchCash, ",+ cookies: ", howManyCookies);
            if (CashOrCookies == 3)
                showFanLetterThanks();
            else
                showHomeGift();
            return;
        default: eng::Log::warning("Reward choice ", CashOrCookies, " is not 1 to 4; nothing paid");
    }
}

void playRewardAdonClick::OnRewardDeclined() {
    eng::Log::info("Reward declined");
    // The same test as before the sound went off, so a source in another scene is left as it was.
    if (inHomeMenu()) setSounds(true);
}

void playRewardAdonClick::OnRewardUnavailable() {
    eng::Log::info("Reward unavailable");
    if (inHomeMenu()) setSounds(true);
}
