#pragma once
/// What the practice buttons switches share: the "Practice_Buttons" objects and their buttons.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/practice/LessonNames.h"

namespace practice {
inline void collectPracticeButtons(std::vector<eng::Ref<eng::GameObject>>& out) {
    out.clear();
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kPracticeButtons)) out.emplace_back(go);
}
inline void setPracticeButtons(std::vector<eng::Ref<eng::GameObject>>& list, bool interactable) {
    for (auto& go : list)
        if (go)
            if (auto* b = go->getComponent<eng::Button>()) b->setInteractable(interactable);
}
}  // namespace practice
