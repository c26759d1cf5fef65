#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The home page's notice that the saved progress could not be read (the file was moved aside
/// and a new profile started): shown, on its plate, on the first home page after it happened;
/// the plate is hidden otherwise.
class SaveProblemNotice : public eng::Behaviour {
public:
    eng::Ref<eng::Text> label;

    void start() override;
};
