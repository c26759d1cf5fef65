#pragma once
#include "engine/core/Behaviour.h"

/// The quit button.
class QuitGame : public eng::Behaviour {
public:
    QuitGame();
    void quitGame();
};
