#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class OpponentChoice;

/// The legends menu's description panel: its two buttons show and hide it; while shown it
/// describes the chosen opponent.
class PanelLegends : public eng::Behaviour {
public:
    /// The panel (set-up; hidden at the start).
    eng::Ref<eng::GameObject> panel;
    /// The panel's title and description texts (set-up).
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> description;
    eng::Ref<OpponentChoice> chooser;

    PanelLegends();
    void update() override;
    void onPanelLegends();
    void offPanelLegends();
};
