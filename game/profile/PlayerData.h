#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class Player;

/// A profile text field: a grade such as "A+", the empty text, or absent (nullopt).
/// The save file keeps the three apart.
using ProfileText = std::optional<std::string>;

/// The stored copy of the profile: the thirty fields of `Player`, same names, same order.
/// Built from a `Player` to save it, or by `SaveSystem` when it reads the file back.
class PlayerData {
public:
    int32_t Money = 0;
    int32_t Cookies = 0;
    int32_t Paddle = 0;
    int32_t LessonsUnlocked = 0;
    int32_t LegendsUnlocked = 0;
    int32_t RevolverLocked = 0;
    int32_t LotusPinkLocked = 0;
    int32_t VAVLocked = 0;
    int32_t ZIZLocked = 0;
    int32_t VUVLocked = 0;
    int32_t counts = 0;
    int32_t speed = 0;
    int32_t rated = 0;
    int32_t firstTime = 0;
    int32_t topSpinCounts = 0;
    int32_t stepAroundFHCounts = 0;
    int32_t dropShotCounts = 0;
    ProfileText L1, L2, L3, L4, L5, L6, L7, L8, L9;
    int32_t month = 0;
    int32_t date = 0;
    int32_t year = 0;
    int32_t claimedTime = 0;

    /// Copies every field of the live profile.
    explicit PlayerData(const Player& player);

    /// Writes every field into the live profile.
    void copyTo(Player& player) const;

    bool operator==(const PlayerData&) const = default;

    /// One stored field: its name in the file and where it lives in both records.
    /// Exactly one of the two pairs of member pointers is set.
    struct Field {
        const char* name;
        int32_t PlayerData::*storedInt;
        ProfileText PlayerData::*storedText;
        int32_t Player::*liveInt;
        ProfileText Player::*liveText;
        bool isText() const { return storedText != nullptr; }
    };
    static constexpr size_t kFieldCount = 30;
    /// The thirty fields in file order.
    static const std::array<Field, kFieldCount>& fields();

private:
    friend class SaveSystem;
    PlayerData() = default;
};
