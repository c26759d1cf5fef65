/*
 * Holds the fixed lesson table and turns a lesson's total into a grade letter. Lookups by number
 * index the table directly, while lookups by scene search it. Grading picks a threshold row by
 * scene name, counts the thresholds reached and uses that count as the index into kGrades, so the
 * rows and the letters must stay in matching order.
 */
#include "game/practice/LessonCatalogue.h"

#include "game/core/Names.h"

namespace {

// Shared by lessons 1 and 3; an edit changes both.
const char* const kFhText =
    "Perform consecutive forehand topspin loops.\n\nAlways brush through the ball rather than hitting it flat, and get "
    "your paddle back to the readying position after every hit.";
const char* const kBhText =
    "Perform consecutive backhand topspin loops. \n\nHit the ball from in front of your chest. Draw the paddle to in "
    "front of your chest as the ball is incoming. Then swing out to hit.";

// Keep the rows in number order without gaps, because byNumber takes row number - 1 without
// checking the row's own number field.
const std::array<LessonEntry, LessonCatalogue::kCount> kLessons = {{
    {1, "Forehand ('FH')", "Forehand Loops", "Lesson 1", scenes::kP1, 0, kFhText},
    {2, "Backhand ('BH')", "Backhand Loops", "Lesson 2", scenes::kPBH, 1, kBhText},
    {3, "Forehand ('FH') II", "Forehand Loops II", "Lesson 3", scenes::kP1II, 0, kFhText},
    {4, "Backhand ('BH') II", "Backhand Loops II", "Lesson 4", scenes::kPBHII, 1, kBhText},
    {5, "FH - BH Swing", "FH - BH Swing", "Lesson 5", scenes::kPFHBH, 2,
     "Left & right. Right & left. Right, right & left. \n\nRepeat till you drop..."},
    {6, "BH - Mid - FH Swing", "BH - Mid - FH Swing", "Lesson 6", scenes::kPBHMidFH, 3,
     "\nRandom swing between backhand, middle spot and forehand."},
    {7, "Step-Around FH", "Step-Around FH", "Lesson 7", scenes::kPStepAroundFH, 4,
     "\nUse forehand topspin loops from the backhand side of the table."},
    {8, "Block", "Block", "Lesson 8", scenes::kPBlock, 5,
     "Block incoming smashes. Warning: they do come fast. Be swift, you must. \n\nRecommended to practise in manual "
     "mode."},
    {9, "Random", "Random", "Lesson 9", scenes::kPRandom, 6,
     "\nBalls will fly your way at random speed and angles. Smash at 'em towards the designated targets."},
}};

/// Lowest totals of "D", "C", "B", "A", "A+" and "S!"; below the first is "E".
using Thresholds = std::array<int, 6>;

// Each row must rise from left to right, since gradeFor stops at the first threshold that is not
// reached.
const Thresholds& thresholdsOf(std::string_view scene) {
    static constexpr Thresholds kFirstLoops{5, 8, 10, 13, 15, 23};
    static constexpr Thresholds kSecondLoops{5, 8, 10, 13, 18, 24};
    static constexpr Thresholds kStepAround{5, 10, 15, 40, 50, 55};
    static constexpr Thresholds kBlock{8, 15, 23, 45, 55, 60};
    // Used for the remaining lessons and also for a scene name that belongs to no lesson, so
    // grading needs no failure case for unknown scenes.
    static constexpr Thresholds kOther{5, 10, 15, 35, 43, 50};
    if (scene == scenes::kP1 || scene == scenes::kPBH) return kFirstLoops;
    if (scene == scenes::kP1II || scene == scenes::kPBHII) return kSecondLoops;
    if (scene == scenes::kPStepAroundFH) return kStepAround;
    if (scene == scenes::kPBlock) return kBlock;
    return kOther;
}

}  // namespace

const std::array<LessonEntry, LessonCatalogue::kCount>& LessonCatalogue::all() { return kLessons; }

const LessonEntry* LessonCatalogue::byNumber(int number) {
    // The range test comes before the cast; 0 would otherwise become a huge index. Number 9 maps
    // to the last row, index 8.
    return number >= 1 && number <= kCount ? &kLessons[static_cast<size_t>(number - 1)] : nullptr;
}

const LessonEntry* LessonCatalogue::byScene(std::string_view scene) {
    // The comparison is by content, because scene is a string_view, so the caller need not pass
    // the same pointer.
    for (const LessonEntry& l : kLessons)
        if (scene == l.scene) return &l;
    return nullptr;
}

const char* LessonCatalogue::gradeFor(std::string_view scene, int total) {
    if (total < 0) return nullptr;
    const Thresholds& t = thresholdsOf(scene);
    // A total of 44 in kPBlock reaches 8, 15 and 23 but not 45, so grade ends at 3, "B". Reaching
    // all six thresholds gives 6, the last of the seven letters, so the index stays in range.
    size_t grade = 0;
    while (grade < t.size() && total >= t[grade]) ++grade;
    return kGrades[grade];
}

bool LessonCatalogue::passing(std::string_view grade) {
    // Index 2 is "C", the lowest pass. Text that matches no letter from there up fails.
    for (size_t i = 2; i < kGrades.size(); ++i)
        if (grade == kGrades[i]) return true;
    return false;
}
