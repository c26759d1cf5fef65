#pragma once
/// The quest panel's words in the twelve languages, in the order of the localised-text rule
/// (English first).
#include "game/ui/LocalisedText.h"

namespace questtexts {
extern const LocalisedTexts kQuests, kStrokes, kLessons, kTopspinLoops, kStepAroundForehands, kDropShots;
/// A lesson quest's caption; "{n}" stands for the lesson's number.
extern const LocalisedTexts kSInLesson;
extern const LocalisedTexts kClaim, kClose;
/// A claim button whose reward was taken.
extern const LocalisedTexts kClaimed;
}  // namespace questtexts
