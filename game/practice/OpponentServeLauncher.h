#pragma once
/// Shared body of the opponent's serve launchers: the double tap, and `Readying()`, which throws
/// the ball flat onto the opponent's own half as the first bounce of a serve and sets the serve
/// cubes' flags. The variants differ only in their traits: which taps count, the landing point,
/// how the return plane is switched off, the flags, and whether a pass-through ball also waits.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "game/practice/DoubleTap.h"
#include "game/practice/ServeFlags.h"

class OpponentServeLauncherBase : public eng::Behaviour {
public:
    /// The ball template (set-up); each serve makes one copy with gravity on.
    eng::Prefab PingPongPrefab;
    /// The landing point holder (set-up); moved before each serve.
    eng::Ref<eng::GameObject> LandingSpot;
    /// The opponent paddle's reference position: the serve's fall height and distance are
    /// measured from it (set-up).
    eng::Ref<eng::GameObject> BatAIpos;
    /// Taps counted in the current window.
    int TapCount = 0;
    /// Longest pause (s of game time) between the last frame with a finger down and one tap
    /// counted, and the second tap. Default 2.
    float MaxDoubleTapTime = 2.0f;
    /// Game time at which the double-tap window closes.
    float NewTime = 0.0f;

    /// How a variant switches the return plane off.
    enum class PlaneOff { ByMessageToNamed, ByCallOnTagged };

protected:
    /// A serve after the ball check: move `LandingSpot`, switch the return plane off, set the
    /// serve cubes' flags, throw flat with the reference `BatAIpos`.
    void serve(const eng::Vec3& landing, PlaneOff planeOff, const ServeFlags& flags, std::string_view who);
    /// No live ball (and, when asked, no pass-through ball) is in the scene.
    static bool noBallInPlay(bool alsoPassthrough);
    /// Switches the return plane off by the message to the object named "PlaneAI".
    static void planeOffByMessage(std::string_view who);
    /// Calls `offPlaneAICol` of the `OffPlaneAICol` on the object tagged "PlaneAI".
    static void planeOffByCall(std::string_view who);
};

template <class Traits>
class OpponentServeLauncher : public OpponentServeLauncherBase {
public:
    /// Left strip of the screen whose taps never count (pixels; 13 % of the screen width at
    /// creation). Read only by the variants that filter taps by screen area.
    float leftEdge = 0.0f;

    OpponentServeLauncher() { addOp("Readying", [this](const eng::Value&) { Readying(); }); }

    void awake() override;
    void update() override;

    /// The serve: goes on only if the key S went down this frame or no ball is in play.
    void Readying();
};

template <class Traits>
void OpponentServeLauncher<Traits>::awake() {
    leftEdge = 0.13f * static_cast<float>(eng::Screen::width());
}

template <class Traits>
void OpponentServeLauncher<Traits>::update() {
    const DoubleTap::Taps taps = Traits::kScreenStrips ? DoubleTap::outsideStrips(leftEdge) : DoubleTap::singleFinger();
    if (DoubleTap::step(TapCount, NewTime, MaxDoubleTapTime, taps, eng::Time::time())) Readying();
}

template <class Traits>
void OpponentServeLauncher<Traits>::Readying() {
    if (!eng::Input::getKeyDown(eng::Key::S) && !noBallInPlay(Traits::kWaitsForPassthrough)) return;
    serve(Traits::kLanding, Traits::kPlaneOff, Traits::flags(), Traits::kName);
}
