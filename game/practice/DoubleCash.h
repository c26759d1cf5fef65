#pragma once
#include "engine/core/Behaviour.h"

/// On the cash result ("TextCash"): a granted rewarded advertisement pays the lesson's cash
/// reward once more and shows the doubled amount, e.g. "350(2x)".
class DoubleCash : public eng::Behaviour {
public:
    DoubleCash();
    void doubleCash();

private:
    bool doubled_ = false;
};

/// The same for the cookies result ("TextCookies").
class DoubleCookies : public eng::Behaviour {
public:
    DoubleCookies();
    void doubleCookies();

private:
    bool doubled_ = false;
};
