/*
 * Opens a store page from the submit button when the picked rating is high enough, choosing the
 * link setting by the current language.
 */
#include "game/services/openUrlPerRating.h"

#include "engine/services/Localization.h"
#include "engine/services/Settings.h"
#include "game/services/ServiceLinks.h"

namespace {
constexpr int32_t kStarsForStore = 4;
}

openUrlPerRating::openUrlPerRating() { TT_OP(openUrlPerRating, OpenUrlPerRating); }

const char* openUrlPerRating::storePageKey(const std::string& language) {
    return language == "Chinese (Simplified)" ? eng::Settings::kStorePageChina : eng::Settings::kStorePageInternational;
}

void openUrlPerRating::OpenUrlPerRating() {
    const userrating* rating = userRatingScript.get();
    // A pick of 4 goes on and 3 stops here; before a pick userRate starts at 0, which stops too.
    if (!rating || rating->userRate < kStarsForStore) return;
    servicelinks::openLinkSetting(storePageKey(eng::Localization::currentLanguage()), "Store page");
}
