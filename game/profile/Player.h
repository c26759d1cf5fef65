#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/profile/PlayerData.h"

/// The live profile, on the object tagged "Saving" that every scene carries. Loads the save file
/// on creation; whatever a scene saved is what the next scene loads.
///
/// Progress changes follow one pattern: find the profile, change fields, save the whole profile,
/// reload it. `change` does the last three:
///
///     if (Player* p = Player::find()) p->change([](Player& p) { p.Money += 500; });
///
/// Set-up values (a profile that was never saved): `Paddle` 1 (the base paddle), every other field
/// 0 and every grade the empty text. `LessonsUnlocked` 0 opens lessons 1 and 2, `LegendsUnlocked` 0
/// sends the next-legend loader to opponent 1.
class Player : public eng::Behaviour {
public:
    int32_t Money = 0;            ///< cash balance
    int32_t Cookies = 0;          ///< cookies balance (second currency)
    int32_t Paddle = 1;           ///< equipped paddle: 1 base, 2 Vozivude, 3 LotusPink, 4 VAV, 5 ZIZ, 6 VUV
    int32_t LessonsUnlocked = 0;  ///< practice-lesson progress
    int32_t LegendsUnlocked = 0;  ///< legends-mode progress
    int32_t RevolverLocked = 0;   ///< 1 once the Vozivude paddle is owned (reads inverted to its name)
    int32_t LotusPinkLocked = 0;  ///< 1 once LotusPink is owned
    int32_t VAVLocked = 0;        ///< 1 once VAV is owned
    int32_t ZIZLocked = 0;        ///< 1 once ZIZ is owned
    int32_t VUVLocked = 0;        ///< 1 once VUV is owned
    int32_t counts = 0;           ///< best rally hit count of the endless-rally scene
    int32_t speed = 0;            ///< ball-speed setting: 0, 1, 2 (time scale 1, 0.9, 0.8)
    int32_t rated = 0;            ///< 1 once the player chose to rate the game
    int32_t firstTime = 0;        ///< launch counter (application starts that reached the home menu)
    int32_t topSpinCounts = 0;    ///< quest stroke counters, capped at the quest's target
    int32_t stepAroundFHCounts = 0;
    int32_t dropShotCounts = 0;
    /// Grades of lessons 1..9 ("E" ... "S!"), the empty text until graded.
    ProfileText L1 = std::string(), L2 = std::string(), L3 = std::string(), L4 = std::string(),
                L5 = std::string(), L6 = std::string(), L7 = std::string(), L8 = std::string(),
                L9 = std::string();
    /// The last daily-reward claim and the calendar boxes claimed in its half month (ClaimedDays.h).
    int32_t month = 0;
    int32_t date = 0;
    int32_t year = 0;
    int32_t claimedTime = 0;

    Player();

    /// Loads the profile (`LoadPlayer`).
    void awake() override;

    /// Writes the whole live profile to the save file. False (logged) when it could not be written;
    /// the file then still holds the previous profile.
    bool SavedPlayer();
    /// Replaces every live field with the stored one. False when nothing could be loaded (missing,
    /// unreadable or foreign file); the live fields then stay as they are.
    bool LoadPlayer();

    /// Applies `edit` to the live profile, saves it whole and reloads it. False when the save
    /// failed; the edit then stays in the live fields only.
    bool change(const std::function<void(Player&)>& edit);

    /// The grade field of lesson 1..9, or nullptr for another number.
    ProfileText* lessonGrade(int lesson);

    /// The profile of the loaded scene (the `Player` on the object tagged "Saving"), or nullptr.
    static Player* find();

    static constexpr int kLessonCount = 9;
};
