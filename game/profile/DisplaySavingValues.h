#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class Player;

/// Development aid: each physics step writes the ownership flags, balances, paddle, progress and
/// the detected country code into a text.
class DisplaySavingValues : public eng::Behaviour {
public:
    /// Where the line goes; the object's own text when not set up.
    eng::Ref<eng::Text> text;
    /// The country-detection object's country code text ("CountryDetection"); empty when not set up.
    eng::Ref<eng::Text> countryCodeText;

    void fixedUpdate() override;

    /// The line for `player` and `countryCode`.
    static std::string line(const Player& player, const std::string& countryCode);
};
