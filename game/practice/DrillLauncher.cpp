/*
 * Runs the timed launch loop and leaves the start position, landing point and throw to the derived
 * classes. One landing point per launch goes to the camera, the marker and the throw, so all three
 * agree.
 */
#include "game/practice/DrillLauncher.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/camera/AutoCam.h"
#include "game/core/Names.h"

void DrillLauncher::start() {
    LandingSpot = eng::GameObject::findWithTag(tags::kTargetMS);
    if (!LandingSpot.get()) eng::Log::error(launcherName(), ": no object tagged \"", tags::kTargetMS, "\"");
}

void DrillLauncher::onEnable() { gameObject().transform().setPosition(startPosition()); }

void DrillLauncher::fixedUpdate() {
    const float now = eng::Time::time();
    if (!(now > nextActionTime)) return;
    // Counted from now rather than from the old deadline, so a long pause is followed by one ball,
    // not a burst.
    nextActionTime = now + period;
    const eng::Vec3 landing = chooseLanding();
    if (tellsCamera()) {
        eng::GameObject* holder = eng::GameObject::findWithTag(tags::kCameraHolder);
        if (auto* cam = holder ? holder->getComponent<AutoCam>() : nullptr) cam->_AnticipatedMSPos = landing;
    }
    if (eng::GameObject* spot = LandingSpot.get()) spot->transform().setPosition(landing);
    launch(landing);
}
