/*
 * Once game time passes nextActionTime, sets the next deadline from the current time and draws a
 * side, which may be the same one again.
 */
#include "game/opponent/Plane_Target_Shift_Pos.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

void Plane_Target_Shift_Pos::fixedUpdate() {
    const float now = eng::Time::time();
    if (!(now > nextActionTime)) return;
    nextActionTime = now + period;
    transform().setPosition(eng::Random::range(0, 2) == 1 ? kForehandSpot : kBackhandSpot);
}
