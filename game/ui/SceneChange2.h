#pragma once
#include <functional>

#include "game/ui/SceneChangeBase.h"

/// Starts a lesson: follows the lesson chooser's number every frame, picks its scene, fades to
/// black at the click and remembers the lesson in `StaticScript::savedLessonsVariable`.
class SceneChange2 : public SceneChangeBase {
public:
    /// The lesson being started (copied from the chooser each frame).
    int PracLessonNo = 1;
    /// Reads the lesson chooser's `LessonNo` (set-up; the lesson menu wires it).
    std::function<int()> lessonNumber;

    void update() override;

protected:
    void onClick() override;
    void beforeLoad() override;
};
