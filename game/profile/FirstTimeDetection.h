#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// Home menu, on creation: the first launch shows the consent form, later launches make the menu
/// respond at once.
class FirstTimeDetection : public eng::Behaviour {
public:
    /// The profile's `firstTime` as read on creation.
    int32_t noLog = 0;
    /// The consent canvas, enabled on the first launch (set-up).
    eng::Ref<eng::Component> consentCanvas;
    /// The object whose `EnableRayCast` gets "checkRayCast" on later launches (set-up).
    eng::Ref<eng::GameObject> enableRayCastObject;

    /// Runs at start, once every profile holder of the set-up has loaded.
    void start() override;
};
