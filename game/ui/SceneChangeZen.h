#pragma once
#include "game/ui/SceneChangeBase.h"

/// The warm-up rally's scene button: the lesson-retry rule of `SceneChange`, without going home
/// on "Exit" or "Return".
class SceneChangeZen : public SceneChangeBase {
public:
    void awake() override { retryLessonUnlessNext(); }
};
