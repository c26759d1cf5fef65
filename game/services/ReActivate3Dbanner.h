#pragma once
#include "engine/core/Behaviour.h"
#include "game/services/open1xbeturl.h"

/// The confirmation's cancel button: restores the canvases and the plane, hides the confirmation.
class ReActivate3Dbanner : public eng::Behaviour {
public:
    eng::Ref<open1xbeturl> open1xbeturlScript;

    ReActivate3Dbanner();
    void reActivate3Dbanner();
};
