#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/match/Play_Out_Manager.h"

/// The ready button's behaviour ("BttnRdy"). After the first and after the second game the
/// first press shows the advertising service's interstitial and only a second press readies;
/// once a game is decided, presses within 1 s of a readying press are ignored.
class Readied : public eng::Behaviour {
public:
    /// The match manager; the one on "PlayOutManager" when the set-up leaves it empty.
    eng::Ref<Play_Out_Manager> playOutManager_Script;
    /// The between-games advertisements after game one and game two are still to show.
    bool adsOnce = true;
    bool adsTwice = true;
    /// A press may ready the player.
    bool canPlayGame = false;

    /// Seconds after a readying press during which presses are ignored.
    static constexpr float kPressGap = 1.0f;

    Readied();
    void awake() override;

    /// The button's click handler.
    void BeReady();
    /// Delayed call: presses count again.
    void canPlayGameTrue();

private:
    void showBetweenGamesAd();
};
