#pragma once
/// The copies of the player's swipe flags that the swipe-reading shot families keep from their
/// last aim, with the objects they were read from. Nothing else reads them except
/// `batMeAtMedS2` of PingPong_Behaviour_TSM; they are there for inspection.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/player/InputControls4StadiumV.h"

struct SwipeFlagCopies {
    bool swipeFortyFiveUpRightS2 = false;
    bool swipeThirtyUpRightS2 = false;
    bool swipeUpS2 = false;
    bool swipeThirtyUpLeftS2 = false;
    bool swipeFortyFiveUpLeftS2 = false;
    bool swipeOthersS2 = false;
    bool swipeFastS2 = false;
    bool swipeSlowS2 = false;
    /// The object the flags were read from.
    eng::Ref<eng::GameObject> BatMe;
    /// Its input behaviour.
    eng::Ref<InputControls4StadiumV> InputControlsScriptToAccess;

    /// Remembers `holder` and `input` and copies the current flags.
    void copySwipeFlags(eng::GameObject& holder, InputControls4StadiumV& input) {
        BatMe = &holder;
        InputControlsScriptToAccess = &input;
        swipeFortyFiveUpRightS2 = input.swipeFortyFiveUpRight;
        swipeThirtyUpRightS2 = input.swipeThirtyUpRight;
        swipeUpS2 = input.swipeUp;
        swipeThirtyUpLeftS2 = input.swipeThirtyUpLeft;
        swipeFortyFiveUpLeftS2 = input.swipeFortyFiveUpLeft;
        swipeOthersS2 = input.swipeOthers;
        swipeFastS2 = input.swipeFast;
        swipeSlowS2 = input.swipeSlow;
    }
};
