/*
 * Hands out the ad service held by Engine, creating a LocalAdService when none is set yet or when
 * install() is given null.
 */
#include "engine/services/AdService.h"

#include "engine/services/LocalAdService.h"

namespace eng {

AdService& AdService::get() {
    Engine& e = Engine::get();
    if (auto* s = e.findModule<AdService>()) return *s;
    e.setModule<AdService>(std::make_unique<LocalAdService>());
    return *e.findModule<AdService>();
}

void AdService::install(std::unique_ptr<AdService> service) {
    if (!service) service = std::make_unique<LocalAdService>();
    Engine::get().setModule<AdService>(std::move(service));
}

}  // namespace eng
