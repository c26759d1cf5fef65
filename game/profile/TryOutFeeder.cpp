/*
 * Holds back the launcher's next ball while a tagged ball exists.
 */
#include "game/profile/TryOutFeeder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/practice/DrillLauncher.h"

void TryOutFeeder::fixedUpdate() {
    DrillLauncher* feeder = launcher.get();
    if (!feeder) return;
    for (const char* tag : {tags::kPingPongBall, tags::kPingPongBallP, tags::kPingPongBallDub, tags::kPingPongBypass})
        if (eng::GameObject::findWithTag(tag)) {
            // `max` only ever delays: at time 10 with period 2, a launch due at 11 moves to 12,
            // one due at 15 stays.
            feeder->nextActionTime = std::max(feeder->nextActionTime, eng::Time::time() + feeder->period);
            return;
        }
}
