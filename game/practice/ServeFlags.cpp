/*
 * Carries a set of optional booleans onto the serve cubes of two tagged objects. A caller builds
 * the set, for instance with forPlayer, may fill its gaps with othersCleared, and then apply
 * pushes it to both objects through one template. An empty optional means "leave the field alone"
 * all the way down, which is not the same as false.
 */
#include "game/practice/ServeFlags.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/opponent/ServiceCubeAITrig.h"
#include "game/opponent/ServiceCubeAITrigIServ.h"
#include "game/opponent/ServiceCubeMeTrig.h"
#include "game/opponent/ServiceCubeMeTrigIServ.h"

namespace {
void set(bool& field, const std::optional<bool>& value) {
    if (value) field = *value;
}

template <class Legs, class IServ>
void applyOn(const ServeFlags& f, const char* tag, std::string_view who) {
    eng::GameObject* cube = eng::GameObject::findWithTag(tag);
    if (!cube) {
        eng::Log::error(who, ": no object tagged \"", tag, "\", serve flags not set");
        return;
    }
    // The two cube kinds are looked up independently, so a missing one does not stop the other
    // from being written. Its absence is logged only when the set holds a value for it.
    if (auto* legs = cube->getComponent<Legs>()) {
        set(legs->isAllowedToTrigger, f.isAllowedToTrigger);
        set(legs->isAllowedToTriggerB, f.isAllowedToTriggerB);
    } else if (f.isAllowedToTrigger || f.isAllowedToTriggerB) {
        eng::Log::error(who, ": \"", tag, "\" has no opponent-serve cube, its flags not set");
    }
    if (auto* serv = cube->getComponent<IServ>()) {
        set(serv->isAllowedToTriggerIServA, f.isAllowedToTriggerIServA);
        set(serv->isAllowedToTriggerIServB, f.isAllowedToTriggerIServB);
        set(serv->isAllowedToTriggerIServC, f.isAllowedToTriggerIServC);
    } else if (f.isAllowedToTriggerIServA || f.isAllowedToTriggerIServB || f.isAllowedToTriggerIServC) {
        eng::Log::error(who, ": \"", tag, "\" has no player-serve cube, its flags not set");
    }
}
}  // namespace

ServeFlags ServeFlags::forPlayer(Player serve) {
    ServeFlags f;
    f.isAllowedToTrigger = false;
    f.isAllowedToTriggerB = false;
    // Flags not named in a case stay empty. IServB gives A false, B true and C empty, so C keeps
    // its old value on the cubes unless othersCleared runs first.
    switch (serve) {
        case Player::IServA: f.isAllowedToTriggerIServA = true; break;
        case Player::IServB:
            f.isAllowedToTriggerIServA = false;
            f.isAllowedToTriggerIServB = true;
            break;
        case Player::IServC:
            f.isAllowedToTriggerIServA = false;
            f.isAllowedToTriggerIServC = true;
            break;
    }
    return f;
}

ServeFlags ServeFlags::othersCleared() const {
    ServeFlags f = *this;
    // The pointers aim into the copy, so the original set is unchanged. The test is for presence,
    // not value: an explicit true or false survives and an empty flag becomes false.
    for (std::optional<bool>* flag : {&f.isAllowedToTrigger, &f.isAllowedToTriggerB, &f.isAllowedToTriggerIServA,
                                      &f.isAllowedToTriggerIServB, &f.isAllowedToTriggerIServC})
        if (!*flag) *flag = false;
    return f;
}

void ServeFlags::apply(std::string_view who) const {
    applyOn<ServiceCubeAITrig, ServiceCubeAITrigIServ>(*this, tags::kServeTargetAIS, who);
    applyOn<ServiceCubeMeTrig, ServiceCubeMeTrigIServ>(*this, tags::kServeTargetMS, who);
}
