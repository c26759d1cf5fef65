/*
 * Writes 4 into the shared static when its operation is called, not on creation as the marker
 * classes do.
 */
#include "game/ui/ModifyStaticScriptVariable4.h"

#include "game/ui/StaticScript.h"

ModifyStaticScriptVariable4::ModifyStaticScriptVariable4() { TT_OP(ModifyStaticScriptVariable4, ModifyTo4); }

void ModifyStaticScriptVariable4::ModifyTo4() { StaticScript::savedVariable = kFromButton; }
