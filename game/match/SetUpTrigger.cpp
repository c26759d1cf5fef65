/*
 * Looks up the background's animator once on creation and fires its trigger on Up; if none was
 * found then, each Up only logs an error.
 */
#include "game/match/SetUpTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

SetUpTrigger::SetUpTrigger() { TT_OP(SetUpTrigger, Up); }

void SetUpTrigger::awake() {
    if (eng::GameObject* bg = eng::GameObject::find(objects::kResultsImageBG)) _animator = bg->getComponent<eng::Animator>();
}

void SetUpTrigger::Up() {
    if (_animator)
        _animator->setTrigger(animparams::kUp);
    else
        eng::Log::error("SetUpTrigger: no animator on \"", objects::kResultsImageBG, "\"");
}
