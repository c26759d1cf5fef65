/*
 * Compares a scene name with the known legend scene names and sets the flag of a match; an unknown
 * name leaves all flags false.
 */
#include "game/opponent/LegendFlags.h"

#include "engine/core/Engine.h"
#include "game/core/Names.h"

LegendFlags LegendFlags::fromScene(std::string_view name, bool countEasy) {
    // The easy name counts only with countEasy: the easy Oken scene sets Oken with it and not
    // without it.
    auto is = [&](const char* normal, const char* easy) { return name == normal || (countEasy && name == easy); };
    LegendFlags f;
    f.Oken = is(scenes::kLegendOken, scenes::kLegendOkenEasy);
    f.Grolt = is(scenes::kLegendGrolt, scenes::kLegendGroltEasy);
    f.Vorn = is(scenes::kLegendVorn, scenes::kLegendVornEasy);
    f.Lustro = is(scenes::kLegendLustro, scenes::kLegendLustroEasy);
    f.Brisko = is(scenes::kLegendBrisko, scenes::kLegendBriskoEasy);
    return f;
}

LegendFlags LegendFlags::ofActiveScene(bool countEasy) {
    return fromScene(eng::SceneManager::activeSceneName(), countEasy);
}
