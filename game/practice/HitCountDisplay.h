#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Text;
}
class GameText_II_Chanting;
class What_Scene_Is_This;

/// Rally hit counter on the object tagged "HitCountDisplay": raised by the ball's return
/// tracking, reset when a rally ends, shown every frame.
class HitCountDisplay : public eng::Behaviour {
public:
    /// Hits in the current rally.
    int HitCounts = 0;
    /// The counter text (set-up; may be absent).
    eng::Ref<eng::Text> _HitCounterText;
    /// The best-rally text of the warm-up scene (set-up; may be absent).
    eng::Ref<eng::Text> _HighestText;
    /// The cheering labels' behaviour (set-up; may be absent).
    eng::Ref<GameText_II_Chanting> gameText_II_Chanting;
    /// The scene-kind marker's object and its marker, found on creation.
    eng::Ref<eng::GameObject> What_Scene;
    eng::Ref<What_Scene_Is_This> _What_Scene_Is_This;

    void awake() override;
    void update() override;

    /// The counter of the loaded scene, or nullptr when there is none.
    static HitCountDisplay* find();

private:
    /// Warm-up scene: a longer rally than the profile's best becomes the best (saved); between
    /// rallies the best is shown.
    void keepBestRally();
};
