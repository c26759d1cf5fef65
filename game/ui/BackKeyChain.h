#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

/// A screen of nested layers (the shop: list, buy panel, confirmation, shelf, try-out): Escape
/// presses the back button of the innermost layer shown, and only that one, so each press goes
/// back one layer. A layer shown by this very press is not closed again in the same frame.
class BackKeyChain : public eng::Behaviour {
public:
    /// The layers' back buttons, innermost first (set-up). A button counts while it is active
    /// with its canvas shown; one that takes no clicks just then is pressed in vain, the key
    /// never skips to an outer layer.
    std::vector<eng::Ref<eng::Button>> buttons;

    void update() override;

private:
    eng::Button* innermostShown_() const;
    // The button that was innermost last frame, and that frame.
    eng::Button* shownLast_ = nullptr;
    uint64_t shownAtFrame_ = 0;
};
