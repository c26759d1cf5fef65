#pragma once
/// What the game asks of the device: data folder, URLs, quitting, platform and region, language.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Platform {
public:
    /// The per-application data folder (created on demand). Order: `setDataPath`
    /// (the --data-dir flag), $TT_STADIUM_DATA_DIR, $XDG_DATA_HOME/tt-stadium,
    /// ~/.local/share/tt-stadium.
    static const std::string& dataPath();
    static void setDataPath(std::string path);
    /// Writes `bytes` to `path` atomically: a temporary file of a unique name beside it, fsync,
    /// rename, then fsync of the folder, so a crash or power loss leaves the old file or the new
    /// one. False on failure (the old file is untouched).
    static bool writeFileAtomic(const std::string& path, const std::string& bytes);
    /// Reads a whole file; false when it cannot be read.
    static bool readFile(const std::string& path, std::string& out);

    /// Largest profile, preferences or settings file that is read; no real one comes near.
    static constexpr size_t kMaxDataFileBytes = size_t{1} << 20;
    enum class ReadStatus {
        Ok,
        Missing,     ///< nothing at that path
        Unreadable,  ///< there, but it cannot be opened or read (permissions, I/O): not damage
        NotAFile,    ///< a folder, FIFO, device or socket: never opened for reading
        TooLarge,    ///< a regular file above the limit
    };
    /// Reads a whole regular file of at most `maxBytes` without blocking on FIFOs or reading
    /// devices; `why` gets the reason of any status but Ok.
    static ReadStatus readDataFile(const std::string& path, std::string& out, std::string* why = nullptr,
                                   size_t maxBytes = kMaxDataFileBytes);
    /// Renames `path` to `path + suffix + <UTC time>`, adding "-2", "-3", ... rather than
    /// replacing an existing file. The new name, or "" with the reason in `why`.
    static std::string moveAside(const std::string& path, std::string_view suffix, std::string* why);

    enum class Claim { Claimed, InUse, Failed };
    /// Makes this process the one owner of the data folder (a lock held on the file
    /// `kLockFileName` inside it until exit or `releaseDataFolder`, freed by the system even after
    /// a crash) and removes temporary files a killed writer left. InUse: another running process
    /// owns it (`detail` names its pid); Failed: no lock could be taken (`detail` says why).
    static Claim claimDataFolder(std::string* detail = nullptr);
    static void releaseDataFolder();
    static constexpr const char* kLockFileName = "tt-stadium.lock";

    /// Opens a URL in the system browser, never through a shell. Headless runs only record it.
    static void openURL(const std::string& url);
    /// URLs opened so far (tests).
    static const std::vector<std::string>& openedURLs();
    static void setOpenUrlEnabled(bool enabled);

    static void quit();
    /// "Linux", "Android", ...
    static std::string platformName();
    /// Two-letter country code of the device region (settable for tests; default from $LANG).
    static std::string region();
    static void setRegion(std::string code);
    /// The system's language as an English name ("English", "German", ...); "" if unknown.
    static std::string systemLanguageName();
};

}  // namespace eng
