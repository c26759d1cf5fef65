// Properties that animation clips drive by name and that live in modules the animation module
// does not depend on. Registered once, before any scene is built.
#include "engine/anim/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

const bool kRegistered = [] {
    eng::AnimatedProperties::registerFloat(
        eng::AnimatedProperties::kFieldOfView,
        [](eng::GameObject& go, float degrees) {
            if (auto* cam = go.getComponent<eng::Camera>()) cam->setFieldOfView(degrees);
        },
        [](eng::GameObject& go) {
            auto* cam = go.getComponent<eng::Camera>();
            return cam ? cam->fieldOfView() : 0.0f;
        });
    return true;
}();

}  // namespace
