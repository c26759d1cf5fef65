#pragma once
/// Self-registration of scene set-ups: `TT_SCENE("Stadium_V C7 B", buildStandardMatch);`
/// at namespace scope in the set-up's .cpp. tt_scenes is an object library, so every
/// registration is linked in.
#include "engine/core/Engine.h"

namespace scenes {
struct SceneRegistrar {
    SceneRegistrar(const char* name, eng::SceneSetup setup) { eng::SceneRegistry::add(name, std::move(setup)); }
};
}  // namespace scenes

#define TT_SCENE_CAT2(a, b) a##b
#define TT_SCENE_CAT(a, b) TT_SCENE_CAT2(a, b)
#define TT_SCENE(name, fn) static ::scenes::SceneRegistrar TT_SCENE_CAT(ttSceneRegistrar, __LINE__)(name, fn)
