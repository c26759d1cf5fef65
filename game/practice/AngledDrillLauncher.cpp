/*
 * Asks the subclass for the elevation tangent at each launch, so it may vary from ball to ball.
 */
#include "game/practice/AngledDrillLauncher.h"

#include "game/practice/LaunchArc.h"

void AngledDrillLauncher::launch(const eng::Vec3& landing) {
    LaunchArc::throwAngled(gameObject(), landing, launchTan(), PingPongPrefab, launcherName());
}
