/*
 * Chooses the reveal delay from the saved scene variable: 1 when it equals kFromWarmUp, otherwise
 * 0.
 */
#include "game/ui/RandomLoadingImageHome.h"

#include "game/ui/ModifyStaticScriptVariable3.h"
#include "game/ui/StaticScript.h"

void RandomLoadingImageHome::awake() {
    revealAfter(StaticScript::savedVariable == ModifyStaticScriptVariable3::kFromWarmUp ? 1 : 0);
}
