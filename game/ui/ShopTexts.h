#pragma once
/// The paddle shop's, the reward calendar's and the fan letter's own words in the twelve
/// languages (English first). The labels the game code writes while it runs ("CLAIM REWARD",
/// the event's clock) are the system's own and stay as they are.
#include "game/ui/LocalisedText.h"

namespace shoptexts {
extern const LocalisedTexts kPaddleShop, kEquipped, kBack, kOwned, kCashPrice, kCookiesPrice, kShelf;
extern const LocalisedTexts kBuyThisPaddle, kCash, kCookies, kCancel, kBuyQuestion, kYes, kNo;
extern const LocalisedTexts kTryQuestion, kTryIt, kPutBack, kDone, kTouchToPlay, kList;
extern const LocalisedTexts kDailyRewards, kFanMail, kLetterFromAFan, kCollect;
}  // namespace shoptexts
