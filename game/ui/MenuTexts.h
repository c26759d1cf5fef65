#pragma once
/// The home menu's, quit canvas's and pause menu's words in the twelve languages, in the order
/// of the localised-text rule (English first).
#include "game/ui/LocalisedText.h"

namespace menutexts {
extern const LocalisedTexts kPlayMatch, kLegends, kPractice, kWarmUp, kShop, kDailyRewards, kQuests, kSettings, kQuit;
extern const LocalisedTexts kQuitQuestion, kHoldBackToQuit, kYes, kNo;
extern const LocalisedTexts kPaused, kResume, kHome;
extern const LocalisedTexts kWelcomeBack;
/// The home page's support button (the services' mail link).
extern const LocalisedTexts kSupport;
/// The home page's notice after a damaged profile file was moved aside.
extern const LocalisedTexts kSaveMovedAside;
}  // namespace menutexts
