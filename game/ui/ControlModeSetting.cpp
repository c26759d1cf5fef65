/*
 * Stores the pressed control mode and recolours the whole button row from it, so the stored value
 * and the highlight change together.
 */
#include "game/ui/ControlModeSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/profile/PrefKeys.h"

ControlModeSetting::ControlModeSetting() { TT_OP(ControlModeSetting, chooseMode); }

void ControlModeSetting::start() { colourSiblings(eng::Prefs::getInt(prefkeys::kControlsPref)); }

void ControlModeSetting::chooseMode() {
    eng::Prefs::setInt(prefkeys::kControlsPref, mode);
    eng::Prefs::save();
    colourSiblings(mode);
}

// Colours the buttons under the same parent, this one included, each with its own two colours.
// Children lacking this component or an image are skipped.
void ControlModeSetting::colourSiblings(int stored) {
    const eng::Transform* parent = transform().parent();
    if (!parent) return;
    // Nothing stored yet: the match starts in the automatic mode.
    if (stored < 1 || stored > 3) stored = 1;
    for (const eng::Transform* child : parent->children())
        if (auto* s = child->gameObject().getComponent<ControlModeSetting>())
            if (auto* img = child->gameObject().getComponent<eng::Image>()) img->color = s->mode == stored ? s->chosen : s->other;
}
