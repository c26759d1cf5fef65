#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The cheering labels of a legend match: each frame every flag shows or hides its label through
/// the label's animator triggers "Entry" and "Exit". Disabled outside legend scenes.
class GameText_II_Chanting : public eng::Behaviour {
public:
    /// Set while a rally stands at exactly 15 hits (the rally hit counter sets it).
    bool HangInThere = false;
    /// Set for 2 s of real time after the player's point (`Scoring`).
    bool Good = false;
    /// Set for 2 s of real time after the opponent's point (`ScoringAI`).
    bool Lost = false;
    /// Label objects, each with an `eng::Animator` that has the triggers "Entry" and "Exit" (set-up).
    eng::Ref<eng::GameObject> HangInThere_Label;
    eng::Ref<eng::GameObject> Good_Label;
    eng::Ref<eng::GameObject> Lost_Labal;

    static constexpr const char* kEntryTrigger = "Entry";
    static constexpr const char* kExitTrigger = "Exit";

    void awake() override;
    void update() override;

private:
    static void showLabel(eng::GameObject* label, bool shown);
};
