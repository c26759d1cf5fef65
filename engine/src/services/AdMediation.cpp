/*
 * Hands out the mediation module held by Engine, creating a LocalAdMediation when none is set yet
 * or when install() is given null.
 */
#include "engine/services/AdMediation.h"

#include "engine/services/LocalAdMediation.h"

namespace eng {

AdMediation& AdMediation::get() {
    Engine& e = Engine::get();
    if (auto* s = e.findModule<AdMediation>()) return *s;
    e.setModule<AdMediation>(std::make_unique<LocalAdMediation>());
    return *e.findModule<AdMediation>();
}

void AdMediation::install(std::unique_ptr<AdMediation> sdk) {
    if (!sdk) sdk = std::make_unique<LocalAdMediation>();
    Engine::get().setModule<AdMediation>(std::move(sdk));
}

}  // namespace eng
