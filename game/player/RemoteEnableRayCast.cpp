/*
 * Forwards a registered operation to the referenced hint's `checkRayCast`, or logs an error when
 * no reference is set.
 */
#include "game/player/RemoteEnableRayCast.h"

#include "engine/core/Log.h"

RemoteEnableRayCast::RemoteEnableRayCast() { TT_OP(RemoteEnableRayCast, remoteEnableRayCast); }

void RemoteEnableRayCast::remoteEnableRayCast() {
    if (EnableRayCast* hint = _enableRayCastScript.get()) hint->checkRayCast();
    else eng::Log::error("RemoteEnableRayCast: no _enableRayCastScript");
}
