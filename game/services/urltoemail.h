#pragma once
#include "engine/core/Behaviour.h"

/// The support button: opens the support e-mail address (setting) as a mailto link.
class urltoemail : public eng::Behaviour {
public:
    urltoemail();
    void UrlToEmail();
};
