#pragma once
/// The result panel's "Stats" page: the landing map (each bounce a dot at the place on the table,
/// coloured by whose stroke it was), the rally lengths as bars, and the figures (points won on own
/// and on the opponent's serve, strokes, longest rally, topspins). The set-up gives it a fixed
/// pool of dots and bars; it fills them from `MatchStatistics` each time the page opens.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class MatchStatistics;

class StatsPage : public eng::Behaviour {
public:
    /// The latest bounces shown.
    static constexpr int kDots = 512;
    /// Bars for 1 .. kBars-1 strokes and one for kBars or more.
    static constexpr int kBars = 12;
    /// The map: the table seen from above, the player's end on the left, layout units.
    static constexpr eng::Vec2 kMapSize{820, 456};
    static constexpr float kBarMaxHeight = 330;
    static constexpr eng::Color kPlayerColour{1.0f, 0.62f, 0.1f, 1.0f};
    static constexpr eng::Color kOpponentColour{0.35f, 0.8f, 1.0f, 1.0f};

    eng::Ref<MatchStatistics> statistics;
    /// Dots, children of the map image; bars with their count labels, on the chart's base line.
    std::array<eng::Ref<eng::Image>, kDots> dots;
    std::array<eng::Ref<eng::Image>, kBars> bars;
    std::array<eng::Ref<eng::Text>, kBars> barCounts;
    /// The figures' two columns: own serve, opponent's serve, strokes, longest rally, topspins.
    static constexpr int kFigureRows = 5;
    std::array<eng::Ref<eng::Text>, kFigureRows> playerFigures;
    std::array<eng::Ref<eng::Text>, kFigureRows> opponentFigures;

    void onEnable() override;
    /// Fills the page from the statistics.
    void refresh();

    /// Where a bounce at court (x, z) sits on the map, relative to the map's centre.
    static eng::Vec2 mapPoint(float x, float z);
    /// The bar of a rally of `strokes`.
    static int barOf(int strokes);
};
