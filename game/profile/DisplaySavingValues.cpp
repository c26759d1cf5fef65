/*
 * Rebuilds one line of profile values on each physics step and writes it to a text, keeping no
 * state between steps.
 */
#include "game/profile/DisplaySavingValues.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/profile/Player.h"

// Without a text or a profile nothing is written; a missing country text only leaves the end of
// the line empty.
void DisplaySavingValues::fixedUpdate() {
    eng::Text* out = text.get();
    if (!out) out = getComponent<eng::Text>();
    const Player* player = Player::find();
    if (!out || !player) return;
    const eng::Text* country = countryCodeText.get();
    out->setText(line(*player, country ? country->getText() : std::string()));
}

// Works from its arguments alone, so the line can be built without a component or a scene.
std::string DisplaySavingValues::line(const Player& p, const std::string& countryCode) {
    return eng::Log::concat("RevolverLocked: ", p.RevolverLocked, "  LotusPinkLocked: ", p.LotusPinkLocked,
                            "  VAVLocked: ", p.VAVLocked, "  ZIZLocked: ", p.ZIZLocked, "  VUVLocked: ", p.VUVLocked,
                            "  Money: ", p.Money, "  Cookies:  ", p.Cookies, "  Paddle:   ", p.Paddle,
                            "   LessonsUnlocked:   ", p.LessonsUnlocked, "   LegendsUnlocked:   ", p.LegendsUnlocked,
                            "  Country IP:  ", countryCode);
}
