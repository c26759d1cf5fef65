/*
 * Passes the value 2 to two animators in one registered operation, with a separate integer and
 * trigger name for each.
 */
#include "game/ui/MenuRightButton.h"

#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

MenuRightButton::MenuRightButton() { TT_OP(MenuRightButton, menuRightButton); }

void MenuRightButton::menuRightButton() {
    sceneflow::setIntAndTrigger(_animator.get(), animparams::kMenuInt, 2, animparams::kMenuTrigger);
    sceneflow::setIntAndTrigger(_animator2.get(), animparams::kMenuInt2, 2, animparams::kMenuTrigger2);
}
