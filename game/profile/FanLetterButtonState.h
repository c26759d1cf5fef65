#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// The fields the two fan-letter button switches share, and the switch itself: the letter's
/// button on or off, with its attention mark.
class FanLetterButtonState : public eng::Behaviour {
public:
    eng::Ref<eng::Button> FanLetterButton;
    eng::Ref<eng::Image> ExclaimationMark;
    eng::Ref<eng::GameObject> FanLetterReward;
    eng::Ref<eng::GameObject> RewardClaimButton;

protected:
    void setOffered(bool offered);
    /// `collected` of the `CollectedOrNotSave` on this object, -1 without one.
    int collected() const;
};
