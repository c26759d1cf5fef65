/*
 * Sends the value 1 and a trigger to two animators, each with its own pair of parameter names, in
 * one press.
 */
#include "game/ui/menuLeftButton.h"

#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

menuLeftButton::menuLeftButton() { TT_OP(menuLeftButton, MenuLeftButton); }

void menuLeftButton::MenuLeftButton() {
    sceneflow::setIntAndTrigger(_animator.get(), animparams::kMenuInt, 1, animparams::kMenuTrigger);
    sceneflow::setIntAndTrigger(_animator2.get(), animparams::kMenuInt2, 1, animparams::kMenuTrigger2);
}
