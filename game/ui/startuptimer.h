#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// Start-up UI switch of a match scene: hides the match overlays and shows the skip button on
/// creation; the start-up camera brings the overlays back with `UIitemsOn` when it arrives.
class startuptimer : public eng::Behaviour {
public:
    /// Overlays hidden during the start (set-up).
    std::vector<eng::Ref<eng::GameObject>> _UIitems;
    /// The skip button (set-up).
    eng::Ref<eng::GameObject> _skip_Button;

    startuptimer();
    void awake() override;
    /// Shows the overlays again.
    void UIitemsOn();

private:
    void setItems(bool on);
};
