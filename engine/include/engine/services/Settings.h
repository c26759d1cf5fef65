#pragma once
/// The settings file: every URL and identifier the game needs, kept out of the code.
///
/// "settings.json" in the config folder: `setConfigDir` (tests and tools), else
/// $TT_STADIUM_CONFIG (a folder, or the file itself when it ends in ".json"), else
/// $XDG_CONFIG_HOME/tt-stadium, else ~/.config/tt-stadium. It belongs to the installation, not
/// to a player, so --data-dir (which moves the profile and preferences) leaves it where it is.
/// A missing file means defaults (every value empty); a broken, unreadable, non-regular or
/// oversized one is logged and read as defaults, never a crash, and never rewritten. Values are
/// never written to the log (some are secrets): only key names are.
///
/// The file is one JSON object; text settings are strings, tables are objects of strings:
///   { "serverTimeUrl": "...", "remoteConfigUrl": "...", "remoteConfig": { "LED_MSG": "..." },
///     "mediationConfig": { "<sdk id>": { "<key>": "<value>" } } }
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    /// Text settings.
    static constexpr const char* kServerTimeUrl = "serverTimeUrl";
    static constexpr const char* kRemoteConfigUrl = "remoteConfigUrl";
    /// The endpoint of the network test operation.
    static constexpr const char* kTestEndpointUrl = "testEndpointUrl";
    static constexpr const char* kSponsorLinkIndiaTurkey = "sponsorLinkIndiaTurkey";
    static constexpr const char* kSponsorLinkWorldwide = "sponsorLinkWorldwide";
    static constexpr const char* kStorePageChina = "storePageChina";
    static constexpr const char* kStorePageInternational = "storePageInternational";
    static constexpr const char* kSupportEmail = "supportEmail";
    /// Two-letter country code for the sponsor's links and restriction, as written; empty: the
    /// locale's territory.
    static constexpr const char* kCountry = "country";
    /// The sponsor's name on its banners, and its banner pictures: resource paths separated by
    /// commas ("Sprites/Sponsor_0,Sprites/Sponsor_1"); empty: the game's own neutral pictures.
    static constexpr const char* kSponsorName = "sponsorName";
    static constexpr const char* kSponsorPictures = "sponsorPictures";
    /// The advertising service's game identifiers of the two store builds.
    static constexpr const char* kAdsPlayStoreId = "adsPlayStoreId";
    static constexpr const char* kAdsAppStoreId = "adsAppStoreId";
    /// Language by its English name ("German"); empty: the system's.
    static constexpr const char* kLanguage = "language";
    /// Local advertisements: "always", "never" or a number of seconds until ready; empty: always.
    static constexpr const char* kTestAdReadiness = "testAdReadiness";
    /// Local advertisements: seconds a test advertisement stays up; empty: 3.
    static constexpr const char* kTestAdSeconds = "testAdSeconds";
    /// Local advertising service: how a shown advertisement ends, "finished", "skipped" or
    /// "failed" (it cannot be shown); empty: finished.
    static constexpr const char* kTestAdOutcome = "testAdOutcome";
    /// Local ad mediation: how a rewarded advertisement ends, "granted" or "declined"; empty: granted.
    static constexpr const char* kTestAdReward = "testAdReward";
    /// Switches of the game's own additions (true/false, or "on"/"off"); each default in brackets.
    /// Instant replay of the last point [on], match statistics [on], the printed spin mark and
    /// spin-tinted trail [on], left-handed play [off].
    static constexpr const char* kInstantReplay = "instantReplay";
    static constexpr const char* kMatchStatistics = "matchStatistics";
    static constexpr const char* kSpinView = "spinView";
    static constexpr const char* kLeftHanded = "leftHanded";
    /// Tables.
    static constexpr const char* kRemoteConfig = "remoteConfig";
    static constexpr const char* kMediationConfig = "mediationConfig";

    /// The text setting `key`, or "" when absent or not a string.
    static std::string getString(std::string_view key);
    /// As getString; when empty, logs once per key "<feature> disabled: setting \"<key>\" is empty"
    /// and returns "".
    static std::string require(std::string_view key, std::string_view feature);
    /// A switch: a JSON boolean or the text "on"/"off"/"true"/"false"; `fallback` when absent,
    /// and (logged once per key) when it is anything else.
    static bool getSwitch(std::string_view key, bool fallback);
    /// A table of texts (numbers and booleans are given as text); empty when absent.
    static std::map<std::string, std::string> getTable(std::string_view key);
    /// A table of tables (the mediation configuration).
    static std::map<std::string, std::map<std::string, std::string>> getNestedTable(std::string_view key);

    /// Overrides a text setting for this process (flags, tests); not written to the file.
    static void setOverride(std::string_view key, std::string value);
    static void clearOverrides();

    /// The config folder and file in use.
    static std::string configDir();
    static std::string filePath();
    /// Sets the config folder (flag) and rereads.
    static void setConfigDir(std::string dir);
    /// Rereads the file (and forgets which missing keys were logged).
    static void reload();
    /// False when the file exists but could not be read as a JSON object.
    static bool fileIsValid();
};

}  // namespace eng
