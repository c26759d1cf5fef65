#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/PlayerData.h"

class Player;

/// Reads and writes the profile file "player.qbz" in the data folder.
///
/// The file is a small JSON document: a format marker, a version and the thirty fields (written
/// in table order, read by name);
/// an absent text is `null`, the empty text `""`. A save replaces the file atomically (temporary
/// file, then rename), so a crash leaves the old profile or the new one, never half of one.
/// A file that cannot be read or is not a profile is moved aside (its name plus
/// ".corrupt-<UTC time>") with a log line, so it is never overwritten unseen.
class SaveSystem {
public:
    static constexpr const char* kFileName = "player.qbz";
    /// Marker of the document; a file without it is not a profile.
    static constexpr const char* kFormat = "tt-stadium-profile";
    static constexpr int kVersion = 1;
    /// Suffix of a file moved aside, followed by the time it was moved.
    static constexpr const char* kAsideSuffix = ".corrupt-";

    /// The data folder followed by "/player.qbz".
    static std::string path();

    /// Saves the whole profile. False (logged) when the file could not be written, or when an
    /// unreadable profile is still in the way because it could not be moved aside.
    static bool SavePlayer(const Player& player);
    /// The stored profile, or none when the file is missing (logged as
    /// "Error. Save file not found in<path>"), unreadable or not a profile (moved aside, logged).
    static std::optional<PlayerData> LoadPlayer();

    /// The file's bytes for a profile.
    static std::string encode(const PlayerData& data);
    /// The profile in `bytes`, or none with the reason in `why`.
    static std::optional<PlayerData> decode(std::string_view bytes, std::string* why = nullptr);
};
