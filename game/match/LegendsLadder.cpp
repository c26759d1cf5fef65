/*
 * Holds the ladder as one constant table and answers lookups by number and by scene, plus the
 * rules for what is open and what comes next. The table's order carries meaning: `rung` finds an
 * opponent by position, and `nextUnbeatenScene` relies on the normal scenes following the six easy
 * ones. Returned rungs point into the table, so they stay valid and must not be freed.
 */
#include "game/match/LegendsLadder.h"

#include "game/core/Names.h"

namespace legends {

namespace {

// One description per legend, shared by its easy and its normal rung.
constexpr const char* kQuill = "The first step of the ladder: steady returns to every corner of your half, no tricks.";
constexpr const char* kOken = "Pulls balls from his backhand side across to your forehand, one in two.";
constexpr const char* kGrolt = "Hammers your backhand: every other return goes there.";
constexpr const char* kVorn = "Picks a side and sticks to it, forehand or backhand, until he changes his mind.";
constexpr const char* kLustro = "Sends wide balls from his far side to your forehand; in round two his bounces curl.";
constexpr const char* kBrisko = "Mixes short and deep, one in four to your backhand; in round two the bounce kicks either way.";

}  // namespace

const std::array<Rung, kOpponents>& ladder() {
    // Entry i must have `OppoNo` i + 1, since `rung` indexes by number. Both rungs of a legend use
    // the same picture, so rungs 2 and 8 have picture 1.
    static const std::array<Rung, kOpponents> kLadder = {{
        {1, "Forever Quill", scenes::kLegendDefaultEasy, 0, true, kQuill},
        {2, "Master Oken", scenes::kLegendOkenEasy, 1, true, kOken},
        {3, "Da Grolt", scenes::kLegendGroltEasy, 2, true, kGrolt},
        {4, "Da Vor'n", scenes::kLegendVornEasy, 3, true, kVorn},
        {5, "De Lustro", scenes::kLegendLustroEasy, 4, true, kLustro},
        {6, "Da Brisko", scenes::kLegendBriskoEasy, 5, true, kBrisko},
        {7, "Forever Quill II", scenes::kLegendDefault, 0, false, kQuill},
        {8, "Master Oken II", scenes::kLegendOken, 1, false, kOken},
        {9, "Da Grolt II", scenes::kLegendGrolt, 2, false, kGrolt},
        {10, "Da Vor'n II", scenes::kLegendVorn, 3, false, kVorn},
        {11, "De Lustro II", scenes::kLegendLustro, 4, false, kLustro},
        {12, "Da Brisko II", scenes::kLegendBrisko, 5, false, kBrisko},
    }};
    return kLadder;
}

const Rung* rung(int oppoNo) { return oppoNo >= 1 && oppoNo <= kOpponents ? &ladder()[static_cast<size_t>(oppoNo - 1)] : nullptr; }

const Rung* rungOfScene(std::string_view sceneName) {
    for (const Rung& r : ladder())
        if (sceneName == r.scene) return &r;
    return nullptr;
}

// With 4 unlocked, opponents 1 to 4 are open; with 0 or less, just opponent 1.
bool playable(int oppoNo, int legendsUnlocked) { return legendsUnlocked >= oppoNo || oppoNo == 1; }

int wrapped(int oppoNo) {
    // Paging moves one step at a time, so only the two ends can be passed.
    if (oppoNo > kOpponents) return 1;
    if (oppoNo < 1) return kOpponents;
    return oppoNo;
}

const char* nextUnbeatenScene(int legendsUnlocked, int randomLegend) {
    if (legendsUnlocked == 0) return scenes::kLegendDefaultEasy;
    // The unlocked number is itself the next opponent to beat: 5 gives the easy scene of "De
    // Lustro", 8 the normal scene of "Master Oken II".
    if (legendsUnlocked >= 2 && legendsUnlocked <= kOpponents) return rung(legendsUnlocked)->scene;
    // The double remainder brings any number into 0..5, negative ones too: -1 becomes 5 and gives
    // rung 12, while 0 gives rung 7.
    if (legendsUnlocked > kOpponents) return rung(kLegends + 1 + ((randomLegend % kLegends) + kLegends) % kLegends)->scene;
    // 1 or below 0: only opponent 1 is open, so that is the next one (not a locked normal rung).
    return scenes::kLegendDefaultEasy;
}

}  // namespace legends
