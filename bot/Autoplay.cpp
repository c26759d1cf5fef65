/*
 * Builds the bot and hands its ownership to the caller.
 */
#include "bot/Autoplay.h"

#include "bot/AutoplayBot.h"

namespace bot {

std::unique_ptr<eng::InputSource> makeAutoplay(float skill, uint64_t seed) {
    return std::make_unique<AutoplayBot>(skill, seed);
}

}  // namespace bot
