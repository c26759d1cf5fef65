#pragma once
/// Every word the match screens show, in the twelve languages (columns in the order of
/// `eng::Localization::kLanguages`; pick one with `localised::pick`).
#include "game/ui/LocalisedText.h"

namespace matchtexts {

extern const LocalisedTexts kTapReady;     ///< the ready prompt
extern const LocalisedTexts kYou;          ///< the player's score board
extern const LocalisedTexts kCpu;          ///< the opponent's score board
extern const LocalisedTexts kHits;         ///< label of the rally hit counter
extern const LocalisedTexts kMatchStart;   ///< the start banner
extern const LocalisedTexts kLive;         ///< shown during the camera's descent
extern const LocalisedTexts kYouWin;       ///< result words
extern const LocalisedTexts kYouLose;
extern const LocalisedTexts kVictory;      ///< result panel titles
extern const LocalisedTexts kDefeat;
extern const LocalisedTexts kHome;         ///< the result panels' way home
extern const LocalisedTexts kAuto;         ///< control-mode buttons
extern const LocalisedTexts kSemiAuto;
extern const LocalisedTexts kManual;
extern const LocalisedTexts kTopspin;      ///< stroke labels
extern const LocalisedTexts kStepAround;
extern const LocalisedTexts kDropShot;
extern const LocalisedTexts kFront;        ///< the swipe bar's two ends
extern const LocalisedTexts kLob;
extern const LocalisedTexts kTouchToPlay;  ///< the touch reminder
extern const LocalisedTexts kTips;         ///< the tips button
// The instant replay and the result panels' statistics page.
extern const LocalisedTexts kReplay;          ///< the score board's button
extern const LocalisedTexts kReplayLabel;     ///< shown while a replay plays
extern const LocalisedTexts kStats;           ///< the result panel's button and the page's title
extern const LocalisedTexts kBack;            ///< closes the page
extern const LocalisedTexts kLandingMap;      ///< over the table map
extern const LocalisedTexts kRallyLengths;    ///< over the bar chart
extern const LocalisedTexts kStrokesPerRally; ///< the chart's horizontal axis
extern const LocalisedTexts kYourShots;       ///< legend of the map's dots
extern const LocalisedTexts kOpponentShots;
extern const LocalisedTexts kWonOnOwnServe;   ///< the figures
extern const LocalisedTexts kWonOnOtherServe;
extern const LocalisedTexts kStrokes;
extern const LocalisedTexts kLongestRally;
extern const LocalisedTexts kTopspins;

}  // namespace matchtexts
