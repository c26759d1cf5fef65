#pragma once
#include "engine/core/Behaviour.h"

/// The confirmation's OK button: opens the sponsor's site.
class linkTo1xbet : public eng::Behaviour {
public:
    linkTo1xbet();
    void linkTo1xbetOkay();
};
