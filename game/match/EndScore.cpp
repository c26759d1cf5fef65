/*
 * Copies the stored scores of the last match into the fields when the panel is enabled, then
 * builds the result line from those fields. A missing text is logged after the scores are read, so
 * the fields are up to date even then.
 */
#include "game/match/EndScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/profile/PrefKeys.h"

void EndScore::onEnable() {
    matchPointsTotal = eng::Prefs::getInt(prefkeys::kMatchPointsTotal);
    matchOneMyScore = eng::Prefs::getInt(prefkeys::kMatchOneMyScore);
    matchOneAIScore = eng::Prefs::getInt(prefkeys::kMatchOneAIScore);
    matchTwoMyScore = eng::Prefs::getInt(prefkeys::kMatchTwoMyScore);
    matchTwoAIScore = eng::Prefs::getInt(prefkeys::kMatchTwoAIScore);
    // The stored third game is cleared before it is read below; otherwise a two-game match would
    // show the third score left by an earlier match.
    if (matchPointsTotal == 2) {
        eng::Prefs::setInt(prefkeys::kMatchThreeMyScore, 0);
        eng::Prefs::setInt(prefkeys::kMatchThreeAIScore, 0);
    }
    // With any other total the third pair keeps its last values, 0 - 0 at first.
    if (matchPointsTotal == 2 || matchPointsTotal == 3) {
        matchThreeMyScore = eng::Prefs::getInt(prefkeys::kMatchThreeMyScore);
        matchThreeAIScore = eng::Prefs::getInt(prefkeys::kMatchThreeAIScore);
    }
    eng::Text* text = endScoreText ? endScoreText.get() : getComponent<eng::Text>();
    if (!text) {
        eng::Log::error("EndScore: no text for the result line");
        return;
    }
    text->setText(line());
}

std::string EndScore::line() const {
    auto pair = [](int my, int ai) { return std::to_string(my) + " - " + std::to_string(ai); };
    return "Score: " + pair(matchOneMyScore, matchOneAIScore) + " , " + pair(matchTwoMyScore, matchTwoAIScore) + " , " +
           pair(matchThreeMyScore, matchThreeAIScore);
}
