#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "game/services/disableAllOtherButtons.h"

/// The rating prompt on its canvas: shown at most once per scene load, never once rated. The
/// launch rule (enabled by `TurnAskToRateUsOn`, phones only) and the progress rules
/// (`manualCallForRating`) decide when.
class AskToRateUs : public eng::Behaviour {
public:
    bool Once = true;
    eng::Ref<disableAllOtherButtons> _scriptDisableAll;
    /// The prompt's canvas (set-up; its click detector starts off, the toggler turns it on).
    eng::Ref<eng::Canvas> promptCanvas;

    AskToRateUs();
    void fixedUpdate() override;
    void manualCallForRating();

    /// The rules, for one profile and one arrival (`from` is `StaticScript.savedVariable`).
    static bool launchRuleAsks(int32_t rated, int32_t firstTime, int32_t from, std::string_view scene);
    static bool progressRuleAsks(int32_t rated, int32_t from, int32_t legendsUnlocked, int32_t lessonsUnlocked,
                                 int32_t counts, std::string_view scene);

    static constexpr int32_t kLaunchesBeforeAsking = 3;
    static constexpr int32_t kBestRallyToAsk = 30;

private:
    void show_();
};
