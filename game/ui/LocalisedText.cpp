/*
 * Maps a language name to a column number and returns that column of a text table.
 */
#include "game/ui/LocalisedText.h"

#include "engine/services/Localization.h"

namespace localised {

// The comparison is exact, so a name in different letter case also falls back to 0.
int indexOf(std::string_view language) {
    for (size_t i = 0; i < eng::Localization::kLanguages.size(); ++i)
        if (eng::Localization::kLanguages[i] == language) return static_cast<int>(i);
    return 0;
}

// The index is used unchecked, so `kLanguages` may not hold more than the table's 12 entries.
const char* pick(const LocalisedTexts& texts, std::string_view language) { return texts[static_cast<size_t>(indexOf(language))]; }

const char* pick(const LocalisedTexts& texts) { return pick(texts, eng::Localization::currentLanguage()); }

const LocalisedTexts kPressAnywhere = {
    "Press anywhere to continue.", "按任意位置繼續...",          "按任意位置继续...",
    "Pressione em qualquer lugar.", "Presione en cualquier lugar.", "Drücken Sie irgendwo.",
    "Appuyez n'importe où.",        "Нажмите где угодно.",         "Herhangi bir yere basın.",
    "कहीं भी दबाएं",                "続行するにはどこかを押してください", "계속하려면 아무 곳이나 누르세요"};

}  // namespace localised
