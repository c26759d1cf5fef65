/*
 * Turns the run report's recorded series into a picture in two steps. statsPlotDataFromReport
 * copies the series into plain bounces and rally lengths, and drawStatsPlot paints those without
 * reading the report, so it can also draw data built by hand. Dots reach the map through
 * statsPlotPoint, which shares the map constants with the table's rectangle and lines. Shapes are
 * painted back to front, since later ones cover earlier ones.
 */
#include "scenes/StatsPlot.h"

#include <algorithm>
#include <string>

#include "engine/core/RunReport.h"
#include "game/core/CourtFrame.h"
#include "game/extras/StatsPage.h"

namespace scenes {

namespace {
// The map: the table from above, the player's end on the left, the forehand side (+x) up.
constexpr float kMapX = 40, kMapY = 90, kMapW = 640, kMapH = kMapW * court::kTableHalfWidth / court::kTableHalfLength;
constexpr float kChartX = 760, kChartY = 90, kChartW = 400, kChartH = 356;
constexpr assets::Colour kBackground = assets::rgb(0x0C162C);
constexpr assets::Colour kTable = assets::rgb(0x18468C);
constexpr assets::Colour kLines = assets::rgb(0xE6E6E6);
constexpr assets::Colour kBars = assets::rgb(0xFAC83C);

// A name the report lacks gives a shared empty vector, static so that the returned reference stays
// valid.
const std::vector<double>& series(const char* name) {
    static const std::vector<double> kNone;
    const auto& all = eng::RunReport::series();
    auto it = all.find(name);
    return it == all.end() ? kNone : it->second;
}
}  // namespace

StatsPlotData statsPlotDataFromReport() {
    StatsPlotData d;
    const auto &xs = series("statsBounceX"), &zs = series("statsBounceZ"), &by = series("statsBounceByPlayer");
    // The three series are parallel, one entry per bounce; stopping at the shortest keeps every
    // index in range.
    const size_t n = std::min({xs.size(), zs.size(), by.size()});
    for (size_t i = 0; i < n; ++i) d.bounces.push_back({static_cast<float>(xs[i]), static_cast<float>(zs[i]), by[i] > 0.5});
    for (double l : series("statsRallyLengths")) d.rallyLengths.push_back(static_cast<int>(l));
    return d;
}

// At z = 0 the pixel x is 40 + 0.5 * 640 = 360, the net line; x = +kTableHalfWidth gives y = 90,
// the top edge. Nothing is clamped, so a bounce beyond the table lands outside the map.
assets::Vec2 statsPlotPoint(float x, float z) {
    return {kMapX + (z / court::kTableHalfLength + 1.0f) * 0.5f * kMapW, kMapY + (1.0f - x / court::kTableHalfWidth) * 0.5f * kMapH};
}

assets::Image drawStatsPlot(const StatsPlotData& data) {
    assets::Image img = assets::makeImage(kStatsPlotWidth, kStatsPlotHeight, kBackground);
    assets::drawText(img, kMapX, 30, "WHERE THE BALL LANDED", 3, kLines);
    assets::fillRect(img, kMapX - 6, kMapY - 6, kMapW + 12, kMapH + 12, kLines);
    assets::fillRect(img, kMapX, kMapY, kMapW, kMapH, kTable);
    assets::drawLine(img, kMapX, kMapY + kMapH * 0.5f, kMapX + kMapW, kMapY + kMapH * 0.5f, 2, kLines);
    assets::drawLine(img, kMapX + kMapW * 0.5f, kMapY - 14, kMapX + kMapW * 0.5f, kMapY + kMapH + 14, 5, kLines);
    for (const auto& b : data.bounces) {
        const assets::Vec2 p = statsPlotPoint(b.x, b.z);
        assets::fillCircle(img, p.x, p.y, 6, b.byPlayer ? kPlotPlayerColour : kPlotOpponentColour);
    }
    const float legendY = kMapY + kMapH + 40;
    assets::fillCircle(img, kMapX + 8, legendY + 8, 7, kPlotPlayerColour);
    assets::drawText(img, kMapX + 24, legendY, "YOUR SHOTS", 2.5f, kLines);
    assets::fillCircle(img, kMapX + 268, legendY + 8, 7, kPlotOpponentColour);
    assets::drawText(img, kMapX + 284, legendY, "OPPONENT'S SHOTS", 2.5f, kLines);

    assets::drawText(img, kChartX, 30, "RALLY LENGTHS", 3, kLines);
    int counts[StatsPage::kBars] = {};
    // barOf's result is used as an index unchecked, so it must stay within 0 to kBars - 1.
    for (int l : data.rallyLengths) ++counts[StatsPage::barOf(l)];
    // At least 1, so that with no rallies the heights come out as 0 instead of dividing by zero.
    const int most = std::max(1, *std::max_element(std::begin(counts), std::end(counts)));
    const float base = kChartY + kChartH - 30, pitch = kChartW / StatsPage::kBars;
    assets::fillRect(img, kChartX, base, kChartW, 3, kLines);
    for (int i = 0; i < StatsPage::kBars; ++i) {
        // The fullest bar is 356 - 70 = 286 pixels high, which leaves room above it for its count;
        // with a peak of 4, a count of 2 gives 143.
        const float h = (kChartH - 70) * static_cast<float>(counts[i]) / static_cast<float>(most);
        const float x = kChartX + pitch * static_cast<float>(i);
        assets::fillRect(img, x + 4, base - h, pitch - 8, h, kBars);
        // The last bar's plus sign marks it as open-ended.
        const std::string label = i + 1 < StatsPage::kBars ? std::to_string(i + 1) : std::to_string(i + 1) + "+";
        assets::drawTextCentred(img, x + pitch * 0.5f, base + 10, label, 2, kLines);
        if (counts[i]) assets::drawTextCentred(img, x + pitch * 0.5f, base - h - 22, std::to_string(counts[i]), 2, kLines);
    }
    assets::drawTextCentred(img, kChartX + kChartW * 0.5f, base + 40, "STROKES PER RALLY", 2, kLines);
    return img;
}

}  // namespace scenes
