/*
 * Shows the rally count each frame and passes it on according to the kind of scene. The marker
 * found on creation decides whether the count drives the cheering flag or the profile's best
 * rally; without a marker only the counter text is updated.
 */
#include "game/practice/HitCountDisplay.h"

#include <string>

#include "engine/core/RunReport.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/match/GameText_II_Chanting.h"
#include "game/profile/Player.h"

void HitCountDisplay::awake() {
    What_Scene = eng::GameObject::findWithTag(tags::kWhatScene);
    _What_Scene_Is_This = What_Scene ? What_Scene->getComponent<What_Scene_Is_This>() : nullptr;
}

void HitCountDisplay::update() {
    if (eng::Text* t = _HitCounterText.get()) t->text = std::to_string(HitCounts);
    What_Scene_Is_This* marker = _What_Scene_Is_This.get();
    if (!marker) return;
    // The flag holds only while the count is exactly 15 and drops again at 16.
    if (marker->Legends_Scene || marker->Career_Scene) {
        if (GameText_II_Chanting* chant = gameText_II_Chanting.get())
            chant->HangInThere = HitCounts == 15;
    }
    if (marker->Zen_Scene) keepBestRally();
}

void HitCountDisplay::keepBestRally() {
    Player* profile = Player::find();
    if (!profile) return;
    const int best = profile->counts;
    // The record rises during the rally, not at its end: with a best of 12, hits 13 and 14 are
    // each saved as they are seen.
    if (best < HitCounts) {
        const int rally = HitCounts;
        profile->change([rally](Player& p) { p.counts = rally; });
        eng::RunReport::set("bestRally", rally);
    }
    // Written only at a count of zero, so the best shown stays still while a rally climbs.
    if (HitCounts == 0)
        if (eng::Text* t = _HighestText.get()) t->text = std::to_string(best);
}

HitCountDisplay* HitCountDisplay::find() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kHitCountDisplay);
    return go ? go->getComponent<HitCountDisplay>() : nullptr;
}
