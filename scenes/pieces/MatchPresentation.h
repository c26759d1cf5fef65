#pragma once
/// The match as the player sees it, laid over the match pieces: every word from the
/// localisation table, a plate behind the service prompt (moved up over the stands, clear of the
/// table's edge lines), the hit counter's label, the top band of the HUD kept to the top edge
/// (under the corner banner), the ready prompt and "LIVE" placed apart from their neighbours,
/// and the ready prompt held back until the start countdown is over.
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// Call after createMatchFlow (it finds the texts, the manager and the countdown by path and tag).
void createMatchPresentation(eng::Scene& scene);

}  // namespace scenes::pieces
