/*
 * Copies a mode's permissions into the paddle's hit triggers, one optional per trigger type; a
 * trigger the paddle lacks is skipped.
 */
#include "game/player/TriggerModeSwitch.h"

#include "game/player/BatMe_Trigger_II.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/BatMe_Trigger_IV.h"

namespace triggermode {

namespace {
template <class T>
void set(eng::GameObject& batMe, const std::optional<bool>& value) {
    // Empty is not the same as false: kLobbing turns III_WL off but leaves III as it was.
    if (!value) return;
    if (T* t = batMe.getComponent<T>()) t->isAllowedToTrigger = *value;
}
}  // namespace

void apply(eng::GameObject* batMe, const TriggerMode& mode) {
    if (!batMe) return;
    set<BatMe_Trigger_II>(*batMe, mode.smash);
    set<BatMe_Trigger_III>(*batMe, mode.rally);
    set<BatMe_Trigger_III_WL>(*batMe, mode.rallyWL);
    set<BatMe_Trigger_IV>(*batMe, mode.lob);
}

}  // namespace triggermode
