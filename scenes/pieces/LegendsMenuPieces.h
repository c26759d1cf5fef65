#pragma once
/// The legends menu: the opponent chooser with its arrows, the chosen opponent's name, picture
/// and lock, the start button (interactable only for a playable opponent), the next-legend
/// button, the description panel and the close button, on the canvas "CanvasLegends".
#include "engine/core/Scene.h"

namespace eng {
class Animator;
class Button;
}  // namespace eng
class OpponentChoice;

namespace scenes::pieces {

struct HomeMenu;

struct LegendsMenu {
    eng::GameObject* canvas = nullptr;  ///< "CanvasLegends", inactive until opened
    OpponentChoice* chooser = nullptr;
    eng::Button* start = nullptr;       ///< starts the chosen opponent's match
    eng::Button* close = nullptr;       ///< hides the canvas
};

/// Builds the menu into `scene` (which must carry the profile holder "Saving"). `fade` is the
/// scene's full-screen fade, played before a match loads (may be null).
LegendsMenu createLegendsMenu(eng::Scene& scene, eng::Animator* fade = nullptr);
/// The same in the home menu: the home's legends button opens it (by its name), it plays the
/// home's fade, and the back key leaves the quit question alone while it is open.
LegendsMenu createLegendsMenu(eng::Scene& scene, const HomeMenu& home);

}  // namespace scenes::pieces
