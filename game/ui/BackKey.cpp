#include "game/ui/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace backkey {

// Once a load is requested the scene's event system is off: the key then presses nothing either.
bool wentDown() { return eng::Input::getKeyDown(eng::Key::Escape) && eng::EventSystem::current(); }
bool held() { return eng::Input::getKey(eng::Key::Escape) && eng::EventSystem::current(); }

bool press(eng::Button* button) { return button && button->press(); }

bool canvasShown(const eng::GameObject& go) {
    bool any = false;
    for (const eng::Transform* t = &go.transform(); t; t = t->parent())
        if (const auto* c = t->gameObject().getComponent<eng::Canvas>()) {
            if (!c->enabled()) return false;
            any = true;
        }
    return any && go.activeInHierarchy();
}

}  // namespace backkey
