#pragma once
#include "game/ui/SceneChangeBase.h"

/// A loading page that goes on at a tap: the scene calls `update()` (not every frame); with a
/// finger down it logs "Tap" and loads `screenName`.
class TapToLoadScene : public SceneChangeBase {
public:
    TapToLoadScene();
    /// Not the engine's hook: called by the scene's own set-up when it wants the tap checked.
    void checkTap();
};
