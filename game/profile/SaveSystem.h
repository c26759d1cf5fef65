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
/// A file that is not a profile (damaged, not a regular file, above the size limit) is moved
/// aside under a unique name (its name plus ".corrupt-<UTC time>") with a log line; one that
/// cannot be read (permissions) is left in place and not saved over while it cannot be read.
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

    /// Saves the whole profile. False (logged) when the file could not be written, or when a
    /// profile that could not be read (or not be moved aside) is still in the way.
    static bool SavePlayer(const Player& player);
    /// The stored profile, or none when the file is missing (logged as
    /// "Error. Save file not found in<path>"), cannot be read (kept, logged once) or is not a
    /// profile (moved aside, logged).
    static std::optional<PlayerData> LoadPlayer();

    /// Where a damaged profile was moved aside in this run (empty when none), and forgets it:
    /// the home menu tells the player once.
    static std::string takeMovedAside();

    /// The file's bytes for a profile.
    static std::string encode(const PlayerData& data);
    /// The profile in `bytes`, or none with the reason in `why`.
    static std::optional<PlayerData> decode(std::string_view bytes, std::string* why = nullptr);
};
