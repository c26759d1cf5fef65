/*
 * Logs the click and leaves the load to the base class.
 */
#include "game/ui/SceneChangeSimple.h"

#include "engine/core/Log.h"

void SceneChangeSimple::onClick() { eng::Log::info("LoadScene()"); }
