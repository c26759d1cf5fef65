/*
 * Each physics step snaps the object's facing to the tagged ball, or eases it back towards the
 * tagged table when there is no ball; with neither, the rotation stays as it was.
 */
#include "game/opponent/AudienceLookAt.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Names.h"

using eng::Vec3;

void AudienceLookAt::fixedUpdate() {
    const Vec3 own = transform().position();
    if (eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall)) {
        const Vec3 b = ball->transform().position();
        // The target takes this object's own height, so it turns sideways without tilting up or
        // down.
        transform().lookAt({b.x, own.y, b.z});
        return;
    }
    eng::GameObject* table = eng::GameObject::findWithTag(tags::kTable);
    if (!table) return;
    const Vec3 t = table->transform().position();
    const Vec3 dir = Vec3{t.x, own.y, t.z} - own;
    if (dir.sqrMagnitude() <= 0.0f) return;  // standing on the table's axis: no direction to face
    const eng::Quat target = eng::Quat::lookRotation(dir);
    transform().setRotation(eng::Quat::slerp(transform().rotation(), target, kReturnRate * eng::Time::deltaTime()));
}
