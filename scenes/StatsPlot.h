#pragma once
/// The match statistics as a picture (the runner's --stats-png): the landing map of the table
/// from above with a dot per bounce (the player's strokes orange, the opponent's blue) and the
/// rally lengths as a bar chart. Drawn from the run report's "stats…" series.
#include <vector>

#include "assets/Image.h"

namespace scenes {

struct StatsPlotData {
    struct Bounce {
        float x = 0, z = 0;
        bool byPlayer = false;
    };
    std::vector<Bounce> bounces;
    std::vector<int> rallyLengths;
};

inline constexpr int kStatsPlotWidth = 1200;
inline constexpr int kStatsPlotHeight = 560;
inline constexpr assets::Colour kPlotPlayerColour{1.0f, 0.62f, 0.1f, 1.0f};
inline constexpr assets::Colour kPlotOpponentColour{0.35f, 0.8f, 1.0f, 1.0f};

/// The figures the match statistics wrote into the run report.
StatsPlotData statsPlotDataFromReport();
/// The picture.
assets::Image drawStatsPlot(const StatsPlotData& data);
/// Pixel (x right, y down) of a bounce at court (x, z) on the map.
assets::Vec2 statsPlotPoint(float x, float z);

}  // namespace scenes
