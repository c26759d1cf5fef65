#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// Shared body of the victory and loss words (`TouchVictoryWords`, `TouchLostWords`) on their
/// word images: once the image has been seen off and then on, and 1.2 s have passed, request
/// one mediation interstitial; then the first touch swaps the words for the result panel.
class ResultWords : public eng::Behaviour {
public:
    /// Still to open the panel.
    bool once = true;
    /// The switch-on moment is still to be recorded.
    bool firstTime = true;
    /// The interstitial is still to be requested.
    bool adsOnce = true;
    /// The image has been seen disabled / enabled.
    bool imageOffRecord = false;
    bool imageOn = false;
    /// Game time (s) at which the image was first seen enabled after being off.
    float transitionTime = 0.0f;

    /// Seconds the words stay before a touch may open the panel.
    static constexpr float kWordsSeconds = 1.2f;

protected:
    /// One frame of the rule, opening `panel`.
    void step(eng::GameObject* panel, const char* who);
};
