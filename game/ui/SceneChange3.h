#pragma once
#include <functional>

#include "game/ui/SceneChangeBase.h"

/// Starts a legend match: follows the opponent chooser's number every frame, picks its scene,
/// fades to black at the click and remembers the opponent in `StaticScript::savedLegendsVariable`.
class SceneChange3 : public SceneChangeBase {
public:
    /// The opponent being played (copied from the chooser each frame).
    int OppoNo = 1;
    /// Reads the opponent chooser's `OppoNo` (set-up; the legends menu wires it).
    std::function<int()> opponentNumber;

    void update() override;

protected:
    void onClick() override;
    void beforeLoad() override;
};
