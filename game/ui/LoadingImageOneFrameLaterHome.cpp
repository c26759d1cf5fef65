/*
 * Chooses the delay of the home loading picture from the scene visited before.
 */
#include "game/ui/LoadingImageOneFrameLaterHome.h"

#include "game/ui/ModifyStaticScriptVariable3.h"
#include "game/ui/StaticScript.h"

void LoadingImageOneFrameLaterHome::awake() {
    revealAfter(StaticScript::savedVariable == ModifyStaticScriptVariable3::kFromWarmUp ? 2 : 0);
}
