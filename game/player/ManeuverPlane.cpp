#include "game/player/ManeuverPlane.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/core/Names.h"

ManeuverPlane::ManeuverPlane() {
    TT_OP(ManeuverPlane, maneuverPlaneLB);
    TT_OP(ManeuverPlane, maneuverPlaneRA);
    TT_OP(ManeuverPlane, maneuverPlaneSM);
}

void ManeuverPlane::awake() {
    for (int other = 0; other < 32; ++other) eng::Physics::ignoreLayerCollision(layers::kManeuverPlane, other, true);
}

void ManeuverPlane::place(const Pose& pose) {
    transform().setPosition(pose.position);
    transform().setRotation(eng::Quat::euler(pose.euler));
}

void ManeuverPlane::maneuverPlaneLB() {
    place(kLobPose);
    eng::Log::info("Plane Moved Back!");
}

void ManeuverPlane::maneuverPlaneRA() {
    place(kRallyPose);
    eng::Log::info("Plane Moved to Middle!");
}

void ManeuverPlane::maneuverPlaneSM() {
    place(kSmashPose);
    eng::Log::info("Plane Moved to Middle!");
}

eng::GameObject* ManeuverPlane::create(eng::Scene& scene, eng::Transform* parent) {
    eng::GameObject* go = scene.createGameObject("ManeuverPlane", parent);
    go->setLayer(layers::kManeuverPlane);
    go->transform().setPosition(kRallyPose.position);
    go->transform().setRotation(eng::Quat::euler(kRallyPose.euler));
    auto* box = go->addComponent<eng::BoxCollider>();
    box->setSize(kColliderSize);
    // The ray meets the top face: put it on the surface, not half a thickness above.
    box->setCenter({0, -0.5f * kColliderSize.y, 0});
    // A trigger: even with the layer table changed, the plane never deflects a ball.
    box->setIsTrigger(true);
    go->addComponent<ManeuverPlane>();
    return go;
}
