/*
 * Draws cash and cookies independently, so an amount from one table can meet any amount from the
 * other. The pair is stored in the PassPayOutInfo first and copied on from there, and a further
 * call replaces it.
 */
#include "game/profile/Reset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/profile/ClickedCashAndCookiesButton.h"
#include "game/profile/FanLetterTables.h"
#include "game/profile/PassPayOutInfo.h"

Reset::Reset() { TT_OP(Reset, reset); }

void Reset::reset() {
    PassPayOutInfo* info = gameObject().getComponent<PassPayOutInfo>();
    if (!info) {
        eng::Log::error("Reset: no PassPayOutInfo beside it on \"", gameObject().name(), "\"");
        return;
    }
    // The table size is passed as the upper bound. An index equal to it would lie past the last
    // entry, so this relies on `range` leaving that bound out.
    info->howMuchCashInfo = fanletter::kCash[eng::Random::range(0, static_cast<int>(fanletter::kCash.size()))];
    info->howManyCookiesInfo = fanletter::kCookies[eng::Random::range(0, static_cast<int>(fanletter::kCookies.size()))];
    // The advertisement route pays the same letter.
    if (ClickedCashAndCookiesButton* ad = gameObject().getComponent<ClickedCashAndCookiesButton>()) {
        ad->howMuchCashInput = info->howMuchCashInfo;
        ad->howManyCookiesInput = info->howManyCookiesInfo;
    }
}
