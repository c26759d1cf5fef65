/*
 * Ties each profile field to its name in the file and to its place in the stored and the live
 * record, through one table of member pointers. Copying in both directions and SaveSystem's
 * encoding and decoding walk that table, so a field left out of it is neither saved nor restored.
 * kFieldCount has to match the number of rows: with fewer rows the remaining entries would hold
 * null pointers.
 */
#include "game/profile/PlayerData.h"

#include "game/profile/Player.h"

namespace {
using F = PlayerData::Field;
// Leaves both text pointers null, which is how `isText` knows the field is a number.
constexpr F intField(const char* name, int32_t PlayerData::*stored, int32_t Player::*live) {
    return F{name, stored, nullptr, live, nullptr};
}
constexpr F textField(const char* name, ProfileText PlayerData::*stored, ProfileText Player::*live) {
    return F{name, nullptr, stored, nullptr, live};
}
// #n makes the member's name the key in the file, so renaming a member makes existing files fail
// to decode with a missing field.
#define TT_PROFILE_INT(n) intField(#n, &PlayerData::n, &Player::n)
#define TT_PROFILE_TEXT(n) textField(#n, &PlayerData::n, &Player::n)

// The order is the file order; changing it changes the format.
const std::array<F, PlayerData::kFieldCount> kFields = {
    TT_PROFILE_INT(Money),          TT_PROFILE_INT(Cookies),
    TT_PROFILE_INT(Paddle),         TT_PROFILE_INT(LessonsUnlocked),
    TT_PROFILE_INT(LegendsUnlocked), TT_PROFILE_INT(RevolverLocked),
    TT_PROFILE_INT(LotusPinkLocked), TT_PROFILE_INT(VAVLocked),
    TT_PROFILE_INT(ZIZLocked),      TT_PROFILE_INT(VUVLocked),
    TT_PROFILE_INT(counts),         TT_PROFILE_INT(speed),
    TT_PROFILE_INT(rated),          TT_PROFILE_INT(firstTime),
    TT_PROFILE_INT(topSpinCounts),  TT_PROFILE_INT(stepAroundFHCounts),
    TT_PROFILE_INT(dropShotCounts), TT_PROFILE_TEXT(L1),
    TT_PROFILE_TEXT(L2),            TT_PROFILE_TEXT(L3),
    TT_PROFILE_TEXT(L4),            TT_PROFILE_TEXT(L5),
    TT_PROFILE_TEXT(L6),            TT_PROFILE_TEXT(L7),
    TT_PROFILE_TEXT(L8),            TT_PROFILE_TEXT(L9),
    TT_PROFILE_INT(month),          TT_PROFILE_INT(date),
    TT_PROFILE_INT(year),           TT_PROFILE_INT(claimedTime),
};
#undef TT_PROFILE_INT
#undef TT_PROFILE_TEXT
}  // namespace

const std::array<PlayerData::Field, PlayerData::kFieldCount>& PlayerData::fields() { return kFields; }

PlayerData::PlayerData(const Player& player) {
    for (const Field& f : kFields) {
        // `isText` picks the pair of pointers to follow; the other pair is null and must not be
        // dereferenced.
        if (f.isText()) this->*f.storedText = player.*f.liveText;
        else this->*f.storedInt = player.*f.liveInt;
    }
}

void PlayerData::copyTo(Player& player) const {
    for (const Field& f : kFields) {
        // Grades are copied as optionals, so an absent one overwrites a live grade instead of
        // being skipped.
        if (f.isText()) player.*f.liveText = this->*f.storedText;
        else player.*f.liveInt = this->*f.storedInt;
    }
}
