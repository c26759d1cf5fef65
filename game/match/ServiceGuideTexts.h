#pragma once
#include <string_view>

/// The match manager's three language-dependent lines, one row per language of the
/// localisation package.
struct ServiceGuideTexts {
    /// The localisation package's English name of the language.
    std::string_view language;
    /// Shown while the player is to serve and has not pressed ready.
    std::string_view serviceGuideOne;
    /// Shown once the player's serve is armed: the two serve swipes.
    std::string_view serviceGuideTwo;
    /// Shown at the start of the second and third game.
    std::string_view timeOut;

    /// The row for `language` (exact, case-sensitive); any other name gets the English row.
    static const ServiceGuideTexts& forLanguage(std::string_view language);
    /// Row count: one per language the game knows.
    static constexpr int kCount = 12;
    /// Row `index` (0 = English), in the order the localisation package lists the languages.
    static const ServiceGuideTexts& row(int index);
};
