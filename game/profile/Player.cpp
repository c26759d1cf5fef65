/*
 * Keeps the live profile and moves it to and from disk through SaveSystem. Waking loads it, and
 * `change` runs an edit, saves and then reloads, so the live fields end up equal to what the file
 * holds.
 */
#include "game/profile/Player.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/profile/SaveSystem.h"

Player::Player() {
    // Buttons and animation events reach these by name.
    addOp("SavedPlayer", [this](const eng::Value&) { SavedPlayer(); });
    addOp("LoadPlayer", [this](const eng::Value&) { LoadPlayer(); });
}

void Player::awake() { LoadPlayer(); }

bool Player::SavedPlayer() { return SaveSystem::SavePlayer(*this); }

bool Player::LoadPlayer() {
    std::optional<PlayerData> data = SaveSystem::LoadPlayer();
    if (!data) return false;
    // Reached only with a complete record, so a failed load cannot leave the live fields half
    // replaced.
    data->copyTo(*this);
    return true;
}

bool Player::change(const std::function<void(Player&)>& edit) {
    edit(*this);
    // Reloading after a failed save would throw the edit away; keep it live instead.
    if (!SavedPlayer()) return false;
    LoadPlayer();
    return true;
}

ProfileText* Player::lessonGrade(int lesson) {
    ProfileText* grades[kLessonCount] = {&L1, &L2, &L3, &L4, &L5, &L6, &L7, &L8, &L9};
    // Lessons count from 1 and the array from 0: lesson 9 gives grades[8], while 0 and 10 give
    // nullptr.
    if (lesson < 1 || lesson > kLessonCount) return nullptr;
    return grades[lesson - 1];
}

Player* Player::find() {
    eng::GameObject* holder = eng::GameObject::findWithTag(tags::kSaving);
    return holder ? holder->getComponent<Player>() : nullptr;
}
