#pragma once
#include "game/ui/SceneChangeBase.h"

/// The plainest scene button: logs "LoadScene()" and loads `screenName`.
class SceneChangeSimple : public SceneChangeBase {
protected:
    void onClick() override;
};
