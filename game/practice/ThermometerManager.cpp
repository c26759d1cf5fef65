/*
 * Polls the rally's hit counter on each fixed step and turns it into level marks, pop-ups and one
 * award. The cases match exact counts, so a case repeats for as long as the count rests there, and
 * canAdd keeps the award from repeating with it. A count of 0 or 1 hides marks and pop-ups and
 * arms the next award.
 */
#include "game/practice/ThermometerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/services/AdMediation.h"
#include "game/core/Names.h"
#include "game/practice/HitCountDisplay.h"
#include "game/services/RewardCredit.h"
#include "game/profile/Player.h"
#include "game/profile/PrefKeys.h"

ThermometerManager::ThermometerManager() {
    TT_OP(ThermometerManager, off);
    TT_OP(ThermometerManager, off2);
}

void ThermometerManager::setActive(std::vector<eng::Ref<eng::GameObject>>& list, size_t i, bool on) {
    // An index past the end or an empty reference is skipped, so the lists may be shorter than the
    // indices used below.
    if (i < list.size() && list[i]) list[i]->setActive(on);
}

void ThermometerManager::flash(std::vector<eng::Ref<eng::GameObject>>& list, size_t i) {
    // Switching off first gives a pop-up that is already showing a fresh activation.
    setActive(list, i, false);
    setActive(list, i, true);
}

void ThermometerManager::start() {
    cashEarned = cookiesEarned = 0;
    eng::Prefs::setInt(prefkeys::kCookiesEarned, 0);
    eng::Prefs::setInt(prefkeys::kCashEarned, 0);
    beginTime = eng::Time::time();
}

void ThermometerManager::awardCash() {
    // Both award methods share this flag, so the first milestone takes it: a rally that earns 500
    // cash at 10 gets no cookies at 20. Only a count of 0 or 1 sets it again.
    if (!canAdd) return;
    canAdd = false;
    rewardcredit::credit(kCashAward, 0);
    cashEarned += kCashAward;
    eng::Prefs::setInt(prefkeys::kCashEarned, cashEarned);
}

void ThermometerManager::awardCookies() {
    if (!canAdd) return;
    canAdd = false;
    rewardcredit::credit(0, kCookiesAward);
    cookiesEarned += kCookiesAward;
    eng::Prefs::setInt(prefkeys::kCookiesEarned, cookiesEarned);
}

void ThermometerManager::fixedUpdate() {
    if (!passedOnce && eng::Time::time() - beginTime > kHintAfter) {
        const Player* profile = Player::find();
        if (profile && profile->counts <= 9) setActive(itemsD, 0, true);
        // Set even when no profile is found or its counts exceed 9, so the hint is decided once,
        // on the first step past 30 s.
        passedOnce = true;
    }
    const HitCountDisplay* counter = HitCountDisplay::find();
    if (!counter) return;
    switch (counter->HitCounts) {
        // Pairing each milestone with the next count means a step that sees 11 without having seen
        // 10 still registers it.
        case 10:
        case 11:
            setActive(items, 0, true);
            setActive(itemsB, 0, true);
            reached10 = true;
            setActive(itemsC, 0, true);
            setActive(itemsD, 0, false);
            awardCash();
            break;
        case 20:
        case 21:
            setActive(items, 1, true);
            setActive(itemsB, 1, true);
            awardCookies();
            break;
        case 30:
        case 31:
            setActive(items, 2, true);
            flash(itemsB, 4);
            invoke("off2", 3.0f);
            awardCash();
            break;
        case 40:
        case 41:
            setActive(items, 3, true);
            flash(itemsB, 1);
            awardCookies();
            break;
        case 50:
        case 51:
            setActive(items, 4, true);
            flash(itemsB, 0);
            awardCash();
            break;
        case 0:
        case 1:
            setActive(itemsB, 0, false);
            for (size_t i = 1; i <= 4; ++i) setActive(items, i, false);
            setActive(itemsB, 1, false);
            canAdd = true;
            if (reached10) {
                eng::AdMediation& ads = eng::AdMediation::get();
                if (ads.isInterstitialReady(placements::kMediationInterstitial)) ads.showInterstitial(placements::kMediationInterstitial);
                // Cleared whether or not an ad was ready, so a missed offer is not retried on
                // later steps; the next one needs another rally that reaches 10.
                reached10 = false;
            }
            break;
        default:
            break;
    }
}

void ThermometerManager::off() { setActive(itemsC, 0, false); }
void ThermometerManager::off2() { setActive(itemsE, 0, false); }
