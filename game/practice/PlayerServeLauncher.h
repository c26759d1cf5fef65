#pragma once
/// Shared body of the player's serve launchers: the paddle holder's upward swipe flags, and
/// the flat throw onto the player's own half measured from `BatMePos`.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/practice/ServeFlags.h"

class PlayerServeLauncher : public eng::Behaviour {
public:
    /// An upward swipe to the right / left (45° or 30°), copied from `controlsScript`.
    bool swipeRight = false;
    bool swipeLeft = false;
    /// Armed: the next matching swipe serves, once.
    bool launchable = false;
    /// The paddle holder's touch input (tag "Player_Bat_Holder").
    eng::Ref<InputControls4StadiumV> controlsScript;
    /// The paddle holder.
    eng::Ref<eng::GameObject> BatMe;
    /// The player paddle's reference position: fall height and distance are measured from it
    /// (set-up).
    eng::Ref<eng::GameObject> BatMePos;
    /// The ball template (set-up); each serve makes one copy with gravity on.
    eng::Prefab PingPongPrefab;
    /// The landing point holder (set-up); moved before each serve.
    eng::Ref<eng::GameObject> LandingSpot;

protected:
    /// Finds the paddle holder and its input; false (logged once) when there is none.
    bool findControls(std::string_view who);
    /// Copies the swipe flags from the holder's input.
    void readSwipes();
    /// Sends "onPlaneAICol" to the object tagged "PlaneAI".
    static void planeOn(std::string_view who);
    /// Moves `LandingSpot`, sets the flags, throws flat from `BatMePos` and disarms.
    void serveOnto(const eng::Vec3& landing, ServeFlags::Player serve, std::string_view who);

private:
    bool missingLogged_ = false;
};
