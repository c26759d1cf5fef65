#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/match/Play_Out_Manager.h"
#include "game/match/gameText.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/TouchScreen.h"
#include "game/ui/startuptimer.h"

/// Match-start descent on the main camera: from (0, 4.67, -3.63) down to (0, 2.15, -3.63); on
/// arrival it narrows the culling mask to the playing layers, hides `_Live`, shows the start-up
/// UI items and enables the match manager and the paddle input.
///
/// One `panCamDown` instance is added per physics step until the camera arrives, and each
/// running instance moves the camera every frame, so the descent speeds up as it goes.
class PanCamOut_III : public eng::Behaviour {
public:
    /// Put the camera at its start on the first physics step.
    bool justStarted = true;
    /// Keep adding descent instances (cleared on arrival).
    bool justStartedTwo = true;
    /// Height the descent aims at, metres (set by each instance).
    float targetPosY = 0.0f;
    /// The start-up UI switch (`startuptimer`) whose `UIitemsOn` runs on arrival (set-up).
    eng::Ref<startuptimer> _startuptimer;
    /// Shown during the start, hidden on arrival (set-up).
    eng::Ref<eng::GameObject> _Live;
    /// The match manager (`Play_Out_Manager`), enabled on arrival (set-up).
    eng::Ref<Play_Out_Manager> _Play_Out_Manager;
    /// The paddle input, enabled on arrival (set-up).
    eng::Ref<InputControls4StadiumV> _InputControls4StadiumV;
    /// Held for the set-up, not used here.
    eng::Ref<gameText> _gameText;
    eng::Ref<TouchScreen> _TouchScreen_Script;

    void fixedUpdate() override;

    /// Moves the camera frame after frame towards the play height until within 0.05 m, then
    /// hands over to the match.
    eng::Routine panCamDown();

    /// Lerp factor per frame and instance: physics step length x this.
    static constexpr float kDescentSpeed = 0.12f;
    /// Arrival distance, metres.
    static constexpr float kArrival = 0.05f;

private:
    void arrive_();
};
