#pragma once
#include "game/ui/SceneChangeBase.h"

/// A button that loads a scene, optionally after a delay. Buttons reading "Exit" or "Return"
/// (or tagged "Return") always go to the home menu; in a practice lesson every other button
/// except "Next" retries the lesson.
class SceneChange : public SceneChangeBase {
public:
    void awake() override { retryLessonUnlessNext(); }
    std::string destination() const override;

private:
    bool goesHome() const;
};
