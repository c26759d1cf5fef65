#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PaddleChoiceDisplay;
class Player;
class SelectedWhichPaddle;

/// A paddle button of the shop list: equips an owned paddle, opens the buy panel for one that
/// is not owned yet (`Locked`).
class PaddleBttn : public eng::Behaviour {
public:
    bool Locked = true;
    eng::Ref<PaddleChoiceDisplay> _paddleChoiceDisplayScript;
    eng::Ref<eng::GameObject> buyPanel;
    eng::Ref<eng::GameObject> returnBttn;
    eng::Ref<eng::GameObject> scrollView;
    eng::Ref<SelectedWhichPaddle> _selectedWhichPaddleScript;
    eng::Ref<Player> _playerInfoScript;
    std::array<eng::Ref<eng::GameObject>, 6> Surrounder{};

    PaddleBttn();
    /// After the button's own `selected...` call: equip or buy.
    void reactionOnClick();
    void toEquip();
    void toBuy();
};
