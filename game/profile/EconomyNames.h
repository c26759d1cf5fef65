#pragma once
/// Tags, texts and scene objects of the economy: balance counters, calendar, fan letter, shop.
/// (Kept beside the profile classes; the rest of the vocabulary, the balance counters' tags
/// among it, is in game/core/Names.h.)

#include "game/core/Names.h"

namespace tags {
/// The calendar: each box's highlight, background and claimed mark.
inline constexpr const char* kLit = "Lit";
inline constexpr const char* kCalendarBox = "d";
inline constexpr const char* kClaimed = "Claimed";
/// The fan letter's collect button and its amount texts.
inline constexpr const char* kBttnPayOutOk = "BttnPayOutOk";
inline constexpr const char* kWowCashAmt = "WowCashAmt";
inline constexpr const char* kWowCookiesAmt = "WowCookiesAmt";
}  // namespace tags

/// Texts the daily reward and the daily event write into their labels.
namespace dailytexts {
inline constexpr const char* kClaimReward = "CLAIM REWARD";
inline constexpr const char* kNotReady = "NOT READY";
inline constexpr const char* kCheckingTheTime = "Checking the time";
inline constexpr const char* kEventOver = "Event is over, comeback tomorrow";
inline constexpr const char* kStartingSoon = "Starting Soon : ";
inline constexpr const char* kEventStarted = "Event Started! \nTime Remaining : ";
}  // namespace dailytexts

namespace scenes {
/// Fixture scenes of the economy: the shop in each of its views, and the reward calendar.
inline constexpr const char* kFixtureShopList = "Fixture Shop List";
inline constexpr const char* kFixtureShopShelf = "Fixture Shop Shelf";
inline constexpr const char* kFixtureShopTryOut = "Fixture Shop TryOut";
inline constexpr const char* kFixtureCalendar = "Fixture Calendar";
}  // namespace scenes
