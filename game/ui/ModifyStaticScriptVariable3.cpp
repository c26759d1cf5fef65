/*
 * Writes 3 into the shared static on creation, replacing any earlier value.
 */
#include "game/ui/ModifyStaticScriptVariable3.h"

#include "game/ui/StaticScript.h"

void ModifyStaticScriptVariable3::awake() { StaticScript::savedVariable = kFromWarmUp; }
