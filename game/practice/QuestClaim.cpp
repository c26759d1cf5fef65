/*
 * Stores and reads a claim flag per button number, and lateUpdate turns a claimed button into its
 * greyed, captioned state once.
 */
#include "game/practice/QuestClaim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/PrefKeys.h"
#include "game/ui/QuestTexts.h"

// Button n uses entry n - 1, so button 1 reads index 0; nothing here checks n, so callers must
// keep it in 1..12.
bool QuestClaimBase::claimed(int n) { return eng::Prefs::getInt(prefkeys::kQuestClaimed[static_cast<size_t>(n - 1)]) == 1; }

void QuestClaimBase::claim() {
    eng::Prefs::setInt(prefkeys::kQuestClaimed[static_cast<size_t>(number() - 1)], 1);
    eng::Prefs::save();
}

void QuestClaimBase::lateUpdate() {
    auto* button = getComponent<eng::Button>();
    if (captionShown_ || !button || !claimed(number())) return;
    if (button->interactable()) button->setInteractable(false);
    // Greyed alone it still reads like an offer.
    if (auto* caption = getComponentInChildren<eng::Text>()) caption->setText(localised::pick(questtexts::kClaimed));
    captionShown_ = true;
}
