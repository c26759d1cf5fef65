#pragma once
#include <string>

#include "engine/core/Behaviour.h"

/// The country detection on "CountryDetection": on start it yields a frame, then fills
/// `textCountryCode` (unless the set-up gave one) from the `country` setting or the locale and
/// sets `doneChecking`. A Locating that never starts never finishes.
class Locating : public eng::Behaviour {
public:
    std::string textState, textContinent, textCountryCode, textCountry, textCity;
    bool doneChecking = false;

    void start() override;

    /// The detection of the loaded scene, or nullptr.
    static Locating* find();

private:
    eng::Routine detect_();
};
