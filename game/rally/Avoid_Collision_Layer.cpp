/*
 * The switch applies to a layer pair, not to one ball, and is repeated on every physics step off
 * the edge.
 */
#include "game/rally/Avoid_Collision_Layer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/rally/NetBand.h"

void Avoid_Collision_Layer::fixedUpdate() {
    int band = netband::bandState(transform().position().z);
    if (band != 0) eng::Physics::ignoreLayerCollision(netband::kBallLayer, netband::kPaddleLayer, band > 0);
}
