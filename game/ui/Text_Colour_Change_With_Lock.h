#pragma once
/// The lock-aware colour changes of the lesson and legends menus, and their locked message: a
/// tap on the start button of a shut lesson or legend shows `LockedMsg` for a second, so the
/// player learns why nothing starts. On the start button they catch its taps even while it is
/// not interactable.
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/Text_Colour_Change.h"

class Player;
class LessonsChoice;
class OpponentChoice;

/// Shows `LockedMsg` and hides it a second after the last pop-up (a second tap keeps it up).
class LockedMsgPopUp {
public:
    static constexpr float kShowSeconds = 1.0f;
    eng::Ref<eng::GameObject> LockedMsg;

protected:
    void popUp(eng::Behaviour& owner);
    /// A menu closed under the message takes it along.
    void hideNow(eng::Behaviour& owner);

private:
    eng::Routine hideLater();
    void hide();
    eng::RoutineId hiding_;
};

/// Lessons: cyan only for a lesson `LessonsUnlocked` has reached; the message for lessons 3..9
/// not reached yet.
class Text_Colour_Change_With_Lock : public Text_Colour_Change,
                                     public LockedMsgPopUp,
                                     public eng::IPointerClickHandler {
public:
    eng::Ref<Player> _playerScript;
    eng::Ref<LessonsChoice> _LessonsChoiceScript;

    Text_Colour_Change_With_Lock();
    void turnCyan();
    void PopUpLockedMsg();
    void onDisable() override { hideNow(*this); }
    void onPointerClick(const eng::PointerEventData&) override { PopUpLockedMsg(); }
};

/// Legends: cyan for a playable opponent; the message for one not unlocked yet.
class Text_Colour_Change_With_Lock_2 : public Text_Colour_Change,
                                       public LockedMsgPopUp,
                                       public eng::IPointerClickHandler {
public:
    eng::Ref<Player> _playerScript;
    eng::Ref<OpponentChoice> _OpponentChoiceScript;

    Text_Colour_Change_With_Lock_2();
    void turnCyan();
    void PopUpLockedMsg();
    void onDisable() override { hideNow(*this); }
    void onPointerClick(const eng::PointerEventData&) override { PopUpLockedMsg(); }
};
