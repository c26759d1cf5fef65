/*
 * Sets a trigger on an animator found through the parents, or logs an error that starts with who
 * and names the object.
 */
#include "game/match/PanelUpTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

void PanelUpTrigger::raise(const char* who) {
    if (eng::Animator* a = getComponentInParent<eng::Animator>())
        a->setTrigger(animparams::kUp);
    else
        eng::Log::error(who, ": no animator in the parents of \"", name(), "\"");
}
