/*
 * Activates one of the first two bases and deactivates the other, so a stored 2 turns entry 0 off
 * and entry 1 on.
 */
#include "game/player/BatBaseSelection.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/profile/PrefKeys.h"

void BatBaseSelection::awake() {
    const int base = eng::Prefs::getInt(prefkeys::kBatBase);
    if (base != 1 && base != 2) return;
    // Both entries are checked before either is switched, so an incomplete list changes nothing.
    if (BaseBat.size() < 2 || !BaseBat[0] || !BaseBat[1]) {
        eng::Log::error("BatBaseSelection: BaseBat needs two bases");
        return;
    }
    BaseBat[0]->setActive(base == 1);
    BaseBat[1]->setActive(base == 2);
}
