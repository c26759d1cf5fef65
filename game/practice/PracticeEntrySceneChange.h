#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class What_Scene_Is_This;

/// The practice entry: loads the scene of the player's current lesson (the newest one open;
/// past the last, one of lessons 3 to 9 at random).
class PracticeEntrySceneChange : public eng::Behaviour {
public:
    float loadDelay = 0;
    std::string screenName;
    bool Checked = false;
    int whichLesson = 0;
    eng::Ref<What_Scene_Is_This> scriptWhatScene;

    PracticeEntrySceneChange();
    void lateUpdate() override;
    /// The button: pick again in a lesson scene, then load (after `loadDelay`).
    void LoadScene();
    void StartLoadScene();
    /// Re-reads the progress and picks the scene.
    void mannualCheck();

    /// The scene the entry leads to at progress `lessonsUnlocked`; `draw` picks 0..6 for the
    /// progress past the last lesson.
    static const char* sceneFor(int lessonsUnlocked, int draw);
};
