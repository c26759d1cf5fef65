/*
 * Takes the name for the run report from the active scene's rung, not from `legendsLevel`, and
 * writes nothing for a scene off the ladder; `find` goes by tag.
 */
#include "game/match/LegendsLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"

void LegendsLevel::awake() {
    if (const legends::Rung* r = legends::rungOfScene(eng::SceneManager::activeSceneName())) eng::RunReport::setText("legend", r->name);
}

LegendsLevel* LegendsLevel::find() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kLegendsLevel);
    return go ? go->getComponent<LegendsLevel>() : nullptr;
}
