#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// A language button (tag "LangBttn"): its image is green while the localisation package's
/// current language is its `_Language`, white otherwise; checked on creation and whenever
/// `BlanketColourChange` asks.
class EnglishButtonGreen : public eng::Behaviour {
public:
    std::string _Language;
    eng::Color _green{0.3f, 0.85f, 0.4f, 1.0f};
    eng::Color _white = eng::Color::white();
    void awake() override { colour(); }
    void colour();
};

/// Re-colours every language button after a language change.
class BlanketColourChange : public eng::Behaviour {
public:
    BlanketColourChange();
    void blanketColourChange();
};
