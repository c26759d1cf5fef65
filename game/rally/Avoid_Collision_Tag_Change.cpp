/*
 * Reads the band on each physics step and rewrites only the tag it expects to find, so a ball
 * carrying some other tag keeps it.
 */
#include "game/rally/Avoid_Collision_Tag_Change.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/rally/NetBand.h"

void Avoid_Collision_Tag_Change::fixedUpdate() {
    eng::GameObject& ball = gameObject();
    int band = netband::bandState(transform().position().z);
    if (band > 0 && ball.compareTag(tags::kPingPongBall)) ball.setTag(tags::kPingPongBallDub);
    else if (band < 0 && ball.compareTag(tags::kPingPongBallDub)) ball.setTag(tags::kPingPongBall);
}
