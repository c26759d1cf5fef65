#pragma once
/// The nine practice lessons: their texts, scenes, pictures and grade thresholds. The number
/// (1..9) is a lesson's identity everywhere (menu, stored grade, quests).
#include <array>
#include <string_view>

struct LessonEntry {
    int number;
    const char* menuTitle;    ///< the lesson menu's title
    const char* panelTitle;   ///< the menu panel's title
    const char* numberLabel;  ///< "Lesson n"
    const char* scene;
    int picture;              ///< index into the panel's seven pictures
    const char* description;
};

class LessonCatalogue {
public:
    static constexpr int kCount = 9;
    static const std::array<LessonEntry, kCount>& all();
    /// Lesson 1..9, or nullptr for another number.
    static const LessonEntry* byNumber(int number);
    /// The lesson played in `scene`, or nullptr outside the lesson scenes.
    static const LessonEntry* byScene(std::string_view scene);

    /// The seven grade letters in rising order; "C" and better pass.
    static constexpr std::array<const char*, 7> kGrades = {"E", "D", "C", "B", "A", "A+", "S!"};
    /// The letter a lesson run of `total` (targets + special strokes) earns in `scene`, or
    /// nullptr for a negative total.
    static const char* gradeFor(std::string_view scene, int total);
    static bool passing(std::string_view grade);
};
