/*
 * Wipes the progress while R is held: the fixed step looks up the profile and hands `resetFields`
 * to `change`, which saves and reloads after the edit. Holding the key repeats the file write at
 * every step.
 */
#include "game/profile/ResetPlayerData.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/profile/Player.h"

void ResetPlayerData::fixedUpdate() {
    if (!eng::Input::getKey(eng::Key::R)) return;
    Player* player = Player::find();
    if (!player) {
        eng::Log::error("ResetPlayerData: no profile holder \"Saving\" in the scene");
        return;
    }
    player->change(resetFields);
}

void ResetPlayerData::resetFields(Player& player) {
    // A numeric field added to Player survives the reset until it is listed here.
    int32_t Player::*cleared[] = {
        &Player::Money,     &Player::Cookies,   &Player::LessonsUnlocked, &Player::LegendsUnlocked,
        &Player::RevolverLocked, &Player::LotusPinkLocked, &Player::VAVLocked, &Player::ZIZLocked,
        &Player::VUVLocked, &Player::counts,    &Player::speed,           &Player::rated,
        &Player::firstTime, &Player::topSpinCounts, &Player::stepAroundFHCounts, &Player::dropShotCounts,
    };
    for (int32_t Player::*field : cleared) player.*field = 0;
    // Paddle 0 names no paddle, and the shop shows picture `Paddle` - 1.
    player.Paddle = 1;
    // The empty text, not nullopt, is the starting value in Player. The loop stays within 1 to 9,
    // so `lessonGrade` cannot return nullptr here.
    for (int lesson = 1; lesson <= Player::kLessonCount; ++lesson) *player.lessonGrade(lesson) = std::string();
}
