/*
 * Destroys at most one ball per tag in a call, so a second ball sharing a tag is left in the
 * scene.
 */
#include "game/core/DestroyAllBalls.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Names.h"

DestroyAllBalls::DestroyAllBalls() { TT_OP(DestroyAllBalls, destroyAllBalls); }

void DestroyAllBalls::destroyAllBalls() {
    for (const char* tag : {tags::kPingPongBall, tags::kPingPongBallP, tags::kPingPongBallDub, tags::kPingPongBypass})
        if (eng::GameObject* ball = eng::GameObject::findWithTag(tag)) eng::destroy(ball);
}
