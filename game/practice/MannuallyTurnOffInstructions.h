#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class colourChangeTiips;

/// The tips switch of the instructions: grey tips (state 3) hide the text on "Instructions",
/// green (state 4) show it, until the warm-up's first 30 s have passed.
class MannuallyTurnOffInstructions : public eng::Behaviour {
public:
    eng::Ref<colourChangeTiips> _colourChangeTips_Script;

    MannuallyTurnOffInstructions();
    void mannuallyTurnOffInstructions();
};
