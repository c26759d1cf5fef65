#pragma once
/// The paddle shop: the 2D list with its buy panel and confirmation ("CanvasRacket"), the 3D
/// shelf with its second camera and touch controls, the shelf's panels and description
/// ("ShelfCanvas"), and the try-out (launcher, "BttnDone").
///
/// Needs, made before: the profile holder, the balance bar (its counters count the purchases),
/// the main camera (tag "MainCamera"), the player's paddle (`createPlayerPaddle`), the opponent
/// (`createOpponent`, the returns aim at its paddle) and the rally aim points. The scene-kind marker should have `Shop_Scene` set so the try-out rally runs
/// its stroke detection and third-collision assist.
#include "engine/core/Scene.h"

namespace scenes::pieces {

enum class ShopView {
    Closed,  ///< nothing of the shop shown (the home menu opens it with `openShop`)
    List,    ///< the 2D paddle list
    Shelf,   ///< the 3D shelf through the shop's second camera
    TryOut,  ///< hitting balls with the shelf's first paddle
};

/// Builds the whole shop (its 2D list is `objects::kShopCanvas`, the home shop button's canvas) and shows `view`.
void buildShop(eng::Scene& scene, ShopView view);

/// Opens the 2D list of a shop built by `buildShop` (for the home menu's shop button): reads
/// ownership, shows the list, and moves the main camera to the shop view the first time.
void openShop();

/// Everything of the economy a home menu shows, for a scene that has its court, main camera and
/// profile holder: the scene-kind marker with `Shop_Scene` (unless there is one), the rally's
/// managers, aim points, the player's paddle and the opponent for the try-out, the balance bar,
/// the server clock, the reward calendar (`calendarShown`), the fan letter and the shop in `view`.
void createMenuEconomy(eng::Scene& scene, bool calendarShown, ShopView view);

/// Shelf items' layer (ray casts of the shelf's touches).
inline constexpr int kShelfLayer = 24;

}  // namespace scenes::pieces
