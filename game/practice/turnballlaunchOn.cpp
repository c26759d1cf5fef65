/*
 * Schedules the enabling by name, so the string passed to invoke must stay equal to the operation
 * registered in the constructor.
 */
#include "game/practice/turnballlaunchOn.h"

#include "engine/core/Log.h"

namespace {
constexpr float kDelay = 3.0f;
}

turnballlaunchOn::turnballlaunchOn() { TT_OP(turnballlaunchOn, SetItUp); }

void turnballlaunchOn::start() { invoke("SetItUp", kDelay); }

void turnballlaunchOn::SetItUp() {
    if (auto* open = _openLaunchScript.get()) open->setEnabled(true);
    else eng::Log::error("turnballlaunchOn: no _openLaunchScript set");
}
