/*
 * Looks the pause menu up by path at each call and enables its animator; a missing object and a
 * missing animator end in the same logged error.
 */
#include "game/ui/AnimatePauseMenu.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

AnimatePauseMenu::AnimatePauseMenu() { TT_OP(AnimatePauseMenu, entryPauseMenu); }

void AnimatePauseMenu::entryPauseMenu() {
    eng::GameObject* menu = eng::GameObject::find(objects::kPauseMenuPath);
    eng::Animator* anim = menu ? menu->getComponent<eng::Animator>() : nullptr;
    if (anim) anim->setEnabled(true);
    else eng::Log::error("AnimatePauseMenu: no animator on \"", objects::kPauseMenuPath, "\"");
}
