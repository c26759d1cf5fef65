#pragma once
/// The localisation package: the current language by its English name.
///
/// Source order: the --lang flag (`setFlagLanguage`), the "language" setting of the settings
/// file, the system locale, then "English". The first source that names a language decides; a
/// name outside `kLanguages` is logged and becomes "English".
#include <array>
#include <string>
#include <string_view>

namespace eng {

class Localization {
public:
    /// The twelve languages the game's texts know, in the order the game compares them.
    static constexpr std::array<std::string_view, 12> kLanguages = {
        "English", "Chinese (Traditional)", "Chinese (Simplified)", "Portuguese", "Spanish", "German",
        "French",  "Russian",               "Turkish",              "Hindi",      "Japanese", "Korean"};
    static constexpr std::string_view kDefault = "English";

    /// The current language (resolved on first use, again after `refresh`).
    static const std::string& currentLanguage();
    /// The --lang flag; empty clears it. Re-resolves.
    static void setFlagLanguage(std::string name);
    /// Re-resolves from the sources (after a settings change).
    static void refresh();

    static bool isKnown(std::string_view name);
    /// The rule itself: first non-empty of flag, settings, system; unknown or none gives English.
    static std::string resolve(std::string_view flag, std::string_view setting, std::string_view system);
};

}  // namespace eng
