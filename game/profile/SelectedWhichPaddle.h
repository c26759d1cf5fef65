#pragma once
#include "engine/core/Behaviour.h"

/// The paddle last tapped in the shop list (1..6); kept while the home menu lives.
class SelectedWhichPaddle : public eng::Behaviour {
public:
    int selectedPaddleID = 1;

    SelectedWhichPaddle();
    void selectedBaseRacket() { selectedPaddleID = 1; }
    void selectedRevolver() { selectedPaddleID = 2; }
    void selectedLotusPink() { selectedPaddleID = 3; }
    void selectedVAV() { selectedPaddleID = 4; }
    void selectedZIZ() { selectedPaddleID = 5; }
    void selectedVUV() { selectedPaddleID = 6; }
};
