/*
 * Forwards to the bot and to the localization service when the build includes them; without them
 * there is no bot and a language choice has no effect.
 */
#include "app/Autoplay.h"

#if TT_HAS_BOT
#include "bot/Autoplay.h"
#endif
#if TT_HAS_SERVICES
#include "engine/services/Localization.h"
#endif

namespace app {

std::unique_ptr<eng::InputSource> makeAutoplay(float skill, uint64_t seed) {
#if TT_HAS_BOT
    return bot::makeAutoplay(skill, seed);
#else
    (void)skill;
    (void)seed;
    return nullptr;
#endif
}

void applyLanguage(const std::string& lang) {
#if TT_HAS_SERVICES
    if (!lang.empty()) eng::Localization::setFlagLanguage(lang);
#else
    (void)lang;
#endif
}

}  // namespace app
