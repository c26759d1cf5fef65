#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}
class Player;
class LessonsLockUnlock;

/// The lesson menu's chooser: the lesson shown (1..9, wrapping), its title and lock icon.
class LessonsChoice : public eng::Behaviour {
public:
    int LessonNo = 1;
    eng::Ref<eng::Text> _thisLessonText;
    eng::Ref<Player> _playerScript;
    eng::Ref<LessonsLockUnlock> _LessonsLockUnlockScript;

    LessonsChoice();
    void onEnable() override;
    void update() override;

    void rightButtonLesson();
    void leftButtonLesson();
    /// Back to lesson 1; its title follows 0.3 s later.
    void setZero();
    void Delay();

    /// Lessons 1 and 2 are always open; lesson n from `LessonsUnlocked` >= n.
    static bool isOpen(int lesson, int lessonsUnlocked);
};
