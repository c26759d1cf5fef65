/*
 * Enables the button by the same isOpen rule that drives the lock icon, so the two agree.
 */
#include "game/practice/LockedNoGo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/practice/LessonsChoice.h"
#include "game/profile/Player.h"

void LockedNoGo::lateUpdate() {
    if (!_playerScript) _playerScript = Player::find();
    auto* button = getComponent<eng::Button>();
    // Until all three are present the button keeps its current state.
    if (!button || !_playerScript || !_LessonsChoiceScript) return;
    button->setInteractable(LessonsChoice::isOpen(_LessonsChoiceScript->LessonNo, _playerScript->LessonsUnlocked));
}
