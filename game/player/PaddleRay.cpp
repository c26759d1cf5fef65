/*
 * Casts one ray from the main camera and reports a miss and a missing camera separately; `out` is
 * written only on a hit, so callers may keep an old point.
 */
#include "game/player/PaddleRay.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace paddleray {

RayResult cast(eng::Vec2 pixels, uint32_t mask, eng::Vec3& out) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return RayResult::NoCamera;
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(camera->screenPointToRay({pixels.x, pixels.y, 0}), hit, kLength, mask))
        return RayResult::Miss;
    out = hit.point;
    return RayResult::Hit;
}

}  // namespace paddleray
