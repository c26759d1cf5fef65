#pragma once

// Every sound of the game, synthesised: 44.1 kHz mono int16, deterministic.
// soundCatalogue() lists them under stable names ("Sounds/TableBounce", ...).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/Pcm.h"

namespace assets {

/// Ball on the table: ~50 ms bright click, resonance near 2.6 and 4.1 kHz.
Pcm makeTableBounce();

/// Ball on the player's paddle: ~60 ms wooden tock. `high` raises the pitch
/// by about a third, for the returns that should stand out.
Pcm makePaddleHit(bool high = false);

/// Ball on the opponent's paddle: the same tock, duller and further away.
Pcm makeOpponentHit();

/// Ball on the floor: lower, softer and a little longer (~90 ms).
Pcm makeFloorBounce();

/// Two-note bell for a point won (~0.9 s).
Pcm makeScoreChime();

/// Interface click (~30 ms); `soft` is the rare, rounder variant.
Pcm makeButtonClick(bool soft = false);

/// Countdown beep (~0.25 s); `go` is the longer, higher last one.
Pcm makeCountdownBeep(bool go = false);

/// A lesson's 3-2-1: a beep on each digit, a second apart, and the go as the drill starts (3.5 s).
Pcm makeCountdown321();

/// Practice-clock tick (~60 ms).
Pcm makeClockTick();

/// Last-five-seconds alarm: a double beep each second, 5 s in all.
Pcm makeFiveSecondsAlarm();

/// Stadium air horn (~1.4 s).
Pcm makeAirHorn();

/// Crowd murmur, seamless as a loop (8 s).
Pcm makeCrowdAmbience();

/// Crowd cheer with claps and whistles (~3 s).
Pcm makeCrowdCheer();

/// Whoosh of the fire badge lighting up (~0.8 s).
Pcm makeFireWhoosh();

/// Music loops, seamless: 0 menu (10 s), 1 match (8 s), 2 practice (~9.1 s); the two played
/// under the rally peak at half the menu's level.
Pcm makeMusicLoop(int index);

/// Every sound: name and the function that synthesises it. Names are
/// unique and stable.
std::vector<std::pair<std::string, std::function<Pcm()>>> soundCatalogue();

}  // namespace assets
