/*
 * Writes 1 into a static shared by all markers; the last writer wins.
 */
#include "game/ui/ModifyStaticScriptVariable.h"

#include "game/ui/StaticScript.h"

void ModifyStaticScriptVariable::awake() { StaticScript::savedVariable = kFromPractice; }
