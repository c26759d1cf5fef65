#pragma once
/// Swaps the return plane for its duplicate on creation, so that every later search for
/// "PlaneAI" finds the duplicate.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class PlaneAI_Tag_Switch : public eng::Behaviour {
public:
    /// The original plane: retagged "Untagged" and deactivated.
    eng::Ref<eng::GameObject> PlaneAI;
    /// The duplicate: tagged "PlaneAI" and activated.
    eng::Ref<eng::GameObject> PlaneAI_DUB;

    void awake() override;
};
