#pragma once
/// What the game asks of the device: data folder, URLs, quitting, platform and region, language.
#include <string>
#include <vector>

namespace eng {

class Platform {
public:
    /// The per-application data folder (created on demand). Order: `setDataPath`
    /// (the --data-dir flag), $TT_STADIUM_DATA_DIR, $XDG_DATA_HOME/tt-stadium,
    /// ~/.local/share/tt-stadium.
    static const std::string& dataPath();
    static void setDataPath(std::string path);
    /// Writes `bytes` to `path` atomically (temporary file, flush, rename). False on failure.
    static bool writeFileAtomic(const std::string& path, const std::string& bytes);
    /// Reads a whole file; false when it cannot be read.
    static bool readFile(const std::string& path, std::string& out);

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
