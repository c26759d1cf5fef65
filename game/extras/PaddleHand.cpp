/*
 * Places a hand and forearm at the paddle's grip each frame, after the paddle has moved, and hides
 * them with it. The elbow's direction is built from the main camera's level heading, so the arm
 * reaches in from the viewer's side.
 */
#include "game/extras/PaddleHand.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace {
// Switches only the renderer, leaving the object active.
void setDrawn(eng::GameObject* go, bool drawn) {
    if (!go) return;
    if (auto* r = go->getComponent<eng::MeshRenderer>(); r && r->enabled() != drawn) r->setEnabled(drawn);
}
}  // namespace

void PaddleHand::show(bool shown) {
    setDrawn(&gameObject(), shown);
    setDrawn(fingers.get(), shown);
}

void PaddleHand::lateUpdate() {
    eng::GameObject* bat = paddle.get();
    const auto* model = bat ? bat->getComponent<eng::MeshRenderer>() : nullptr;
    const eng::Camera* cam = eng::Camera::main();
    // The paddle is hidden while no finger is down (and parked off the court between modes).
    const bool drawn = model && model->enabled() && bat->activeInHierarchy() && cam;
    show(drawn);
    if (!drawn) return;

    const eng::Transform& t = bat->transform();
    gripAt_ = t.position() + t.rotation() * grip;
    const eng::Transform& view = cam->transform();
    eng::Vec3 ahead = view.forward();
    ahead.y = 0;
    // A camera looking straight up or down has no level heading to normalise.
    ahead = ahead.magnitude() > 1e-3f ? ahead.normalized() : eng::Vec3::forward();
    const eng::Vec3 right = eng::Vec3::cross(eng::Vec3::up(), ahead);
    // Sideways offset from grip to body, limited so the forearm never lies too flat.
    const float lean = std::clamp(eng::Vec3::dot(view.position() - gripAt_, right) + bodySide, -maxLean, maxLean);
    const eng::Vec3 toElbow = (right * lean + eng::Vec3::down() * elbowDrop - ahead * elbowBack).normalized();
    transform().setPosition(gripAt_ + toElbow * reach);
    // Forward points from the elbow to the grip.
    transform().setRotation(eng::Quat::lookRotation(toElbow * -1.0f, eng::Vec3::up()));
}
