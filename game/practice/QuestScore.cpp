/*
 * In update, reads the profile's counter for the chosen stroke, caps it at scoreDenominator and
 * derives the text and ratio; lateUpdate then shows or hides the claim button by that ratio. While
 * the canvas is off, update changes nothing and the last ratio stands.
 */
#include "game/practice/QuestScore.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/Player.h"

bool QuestScore::onShownCanvas(const eng::Component& c) {
    const auto* canvas = c.getComponentInParent<eng::Canvas>();
    return canvas && canvas->isActiveAndEnabled();
}

void QuestScore::awake() {
    if (!QuestCompletionPts) QuestCompletionPts = getComponent<eng::Text>();
}

void QuestScore::update() {
    if (!onShownCanvas(*this)) return;
    Player* profile = Player::find();
    if (!profile) return;
    int32_t Player::*counter = quest == Quest::TopSpin        ? &Player::topSpinCounts
                               : quest == Quest::StepAroundFH ? &Player::stepAroundFHCounts
                                                              : &Player::dropShotCounts;
    // A count of 12 against a target of 10 is written back to the profile as 10, so the text reads
    // 10 / 10 and the ratio is 1.
    if (profile->*counter > scoreDenominator) {
        const int cap = scoreDenominator;
        profile->change([counter, cap](Player& p) { p.*counter = cap; });
    }
    const int count = profile->*counter;
    topSpinScore = profile->topSpinCounts;
    stepAroundFHScore = profile->stepAroundFHCounts;
    dropShotScore = profile->dropShotCounts;
    if (QuestCompletionPts && count != shownCount_) {
        QuestCompletionPts->text = std::to_string(count) + " / " + std::to_string(scoreDenominator);
        shownCount_ = count;
    }
    ratio = static_cast<float>(count) / static_cast<float>(scoreDenominator);
}

void QuestScore::lateUpdate() {
    // A zero count over a zero target gives NaN; the claim button then keeps its state.
    if (std::isnan(ratio)) return;
    const bool done = ratio >= 1.0f;
    if (claimButton) claimButton->setEnabled(done);
    if (claimButtonText) claimButtonText->setEnabled(done);
}
