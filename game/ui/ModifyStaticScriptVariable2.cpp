/*
 * Writes 2 into the shared static on creation, replacing any earlier value.
 */
#include "game/ui/ModifyStaticScriptVariable2.h"

#include "game/ui/StaticScript.h"

void ModifyStaticScriptVariable2::awake() { StaticScript::savedVariable = kFromMatch; }
