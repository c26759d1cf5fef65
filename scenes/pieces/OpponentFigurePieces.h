#pragma once
/// The opponent as a figure that plays its puppet paddle: body, a right arm in two segments and a
/// drawn paddle, moved by `OpponentFigure` on "BatAI".
///
/// For a legend: after createOpponent(scene), call
///     createOpponentFigure(scene, assets::legendLook(i), "Legend_" + std::to_string(i + 1));
/// The look gives the colours, the build (scale about the feet) and the paddle; `lookName` names
/// the generated meshes ("Meshes/Figure_<lookName>_Body", "_UpperArm", "_Forearm"), so give each
/// look its own name.
#include <string>

#include "assets/Models.h"
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// Needs the objects "Opponent" (the figure) and "BatAI" made by createOpponent.
void createOpponentFigure(eng::Scene& scene, const assets::FigureLook& look, const std::string& lookName);

}  // namespace scenes::pieces
