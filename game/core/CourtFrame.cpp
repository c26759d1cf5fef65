/*
 * Sorts practice scenes into lesson groups by comparing names against fixed lists; a name missing
 * from them counts as None, so a new lesson needs adding here to get a group.
 */
#include "game/core/CourtFrame.h"

#include "engine/core/Engine.h"
#include "game/core/Names.h"

namespace court {

LessonGroup lessonGroupOf(std::string_view name) {
    if (name == scenes::kP1 || name == scenes::kP1II || name == scenes::kPStepAroundFH) return LessonGroup::Forehand;
    if (name == scenes::kPBH || name == scenes::kPBHII) return LessonGroup::Backhand;
    if (name == scenes::kPRandom || name == scenes::kPFHBH || name == scenes::kPBHMidFH) return LessonGroup::TargetPlane;
    return LessonGroup::None;
}

LessonGroup activeLessonGroup() { return lessonGroupOf(eng::SceneManager::activeSceneName()); }

}  // namespace court
