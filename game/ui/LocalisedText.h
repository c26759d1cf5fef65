#pragma once
/// The localised-text rule every menu text follows: the localisation package's current language
/// is compared in the fixed order of `eng::Localization::kLanguages`; the first match picks its
/// column and any other name the English one.
#include <array>
#include <string_view>

using LocalisedTexts = std::array<const char*, 12>;

namespace localised {

/// Index 0..11 of `language` in the fixed order; 0 (English) for any other name.
int indexOf(std::string_view language);
/// The text of the current language.
const char* pick(const LocalisedTexts& texts);
/// The text of `language`.
const char* pick(const LocalisedTexts& texts, std::string_view language);

/// "Press anywhere to continue." and its eleven translations.
extern const LocalisedTexts kPressAnywhere;

}  // namespace localised
