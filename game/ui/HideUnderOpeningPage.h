#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"

/// Keeps the menu's overlays that draw above the opening page (the balances, the fan letter)
/// hidden while that page shows, and shows them once it has gone; then it is done.
class HideUnderOpeningPage : public eng::Behaviour {
public:
    /// The opening page (set-up).
    eng::Ref<eng::Canvas> openingPage;
    /// The overlays to hold back (set-up).
    std::vector<eng::Ref<eng::Canvas>> overlays;

    void awake() override;
    void update() override;

private:
    void show_(bool shown);
};
