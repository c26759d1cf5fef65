#pragma once
#include "engine/core/Behaviour.h"

/// Draws a fan letter's amounts (one entry of each table) into the `PassPayOutInfo` (and the
/// `ClickedCashAndCookiesButton`, when there is one) on the same object.
class Reset : public eng::Behaviour {
public:
    Reset();
    void reset();
};
