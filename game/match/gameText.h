#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/What_Scene_Is_This.h"

/// On-screen instructions: shown for the first 30 s of real time, then put away. In the
/// warm-up scene the three special texts wait for those 30 s too, and the tips button is
/// switched on.
class gameText : public eng::Behaviour {
public:
    /// The warm-up scene's three special texts (set-up).
    std::array<eng::Ref<eng::Text>, 3> Spec_Text;
    /// The instructions object (set-up).
    eng::Ref<eng::GameObject> instructions;
    /// 30 s have passed in the warm-up scene.
    bool ThirtySecsPassed = false;
    /// The scene-kind marker, found on creation.
    eng::Ref<What_Scene_Is_This> _whatScene;

    /// Real seconds the instructions stay.
    static constexpr float kInstructionsSeconds = 30.0f;

    gameText();
    void awake() override;
    void start() override;

    /// Sets the tips button's state to 1 (message `setColor` to "ButtonTips"); logs a warning when
    /// no tips button answers.
    void TipsActive();
    /// Buttons: show and hide the instructions.
    void instructionsOn();
    void instructionsOff();

private:
    eng::Routine startRoutine_();
    bool inWarmUp() const;
    void setSpecTexts(bool on);
};
