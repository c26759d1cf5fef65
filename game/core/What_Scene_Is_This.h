#pragma once
#include "engine/core/Behaviour.h"

/// Scene-kind marker on the object tagged "What_Scene": which mode is running.
/// Set by the scene set-up and never changed while the scene runs.
class What_Scene_Is_This : public eng::Behaviour {
public:
    bool Practice_Scene = false;
    bool Legends_Scene = false;
    bool Legends_Scene_Easy = false;
    bool Career_Scene = false;
    bool Zen_Scene = false;
    bool Shop_Scene = false;

    /// The marker of the loaded scene, or nullptr when the scene has none.
    static What_Scene_Is_This* find();
};
