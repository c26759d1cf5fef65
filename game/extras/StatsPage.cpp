/*
 * Rebuilds the whole page from the match statistics whenever it is enabled: first the dots, then
 * the bars, then the two columns of figures. Nothing is created here; spare dots are switched off
 * and empty references skipped. Without statistics the page keeps what it showed before.
 */
#include "game/extras/StatsPage.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CourtFrame.h"
#include "game/extras/MatchStatistics.h"

eng::Vec2 StatsPage::mapPoint(float x, float z) {
    // Along the table left to right, the player's forehand side (+x) up.
    return {z / court::kTableHalfLength * kMapSize.x * 0.5f, x / court::kTableHalfWidth * kMapSize.y * 0.5f};
}

// Lengths 0 and 1 share bar 0, and 12 or more all land in bar 11, so the result is a valid index
// for any input.
int StatsPage::barOf(int strokes) { return std::clamp(strokes, 1, kBars) - 1; }

void StatsPage::onEnable() { refresh(); }

void StatsPage::refresh() {
    const MatchStatistics* s = statistics.get();
    if (!s) return;
    const int n = s->bounceCount();
    // With 600 bounces this is 88, so the dots show bounces 88 to 599; with 5 it is 0 and dots 5
    // and up are switched off.
    const int first = std::max(0, n - kDots);
    for (int i = 0; i < kDots; ++i) {
        eng::Image* dot = dots[static_cast<size_t>(i)].get();
        if (!dot) continue;
        const int b = first + i;
        const bool shown = b < n;
        dot->gameObject().setActive(shown);
        if (!shown) continue;
        const MatchStatistics::Bounce& bounce = s->bounce(b);
        dot->rectTransform().setAnchoredPosition(mapPoint(bounce.x, bounce.z));
        dot->color = bounce.striker == MatchStatistics::Side::Player ? kPlayerColour : kOpponentColour;
    }

    std::array<int, kBars> counts{};
    for (int r = 0; r < s->rallyCount(); ++r) ++counts[static_cast<size_t>(barOf(s->rallyLength(r)))];
    // At least 1, so that a match without rallies does not divide by zero below.
    const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
    for (size_t i = 0; i < kBars; ++i) {
        // The fullest bar gets the full height and the others scale to it: with counts 4 and 1 the
        // heights are 330 and 82.5.
        const float h = kBarMaxHeight * static_cast<float>(counts[i]) / static_cast<float>(most);
        if (eng::Image* bar = bars[i].get()) {
            eng::RectTransform& rt = bar->rectTransform();
            // An empty bar keeps a stub 2 units high; the width from the set-up is left alone.
            rt.setSizeDelta({rt.sizeDelta().x, std::max(h, 2.0f)});
            // Bars grow up from the base line, which is their bottom edge.
            rt.setAnchoredPosition({rt.anchoredPosition().x, h * 0.5f});
        }
        if (eng::Text* label = barCounts[i].get()) {
            label->setText(counts[i] ? std::to_string(counts[i]) : "");
            label->rectTransform().setAnchoredPosition({label->rectTransform().anchoredPosition().x, h + 24});
        }
    }

    using Side = MatchStatistics::Side;
    for (Side side : {Side::Player, Side::Opponent}) {
        const bool me = side == Side::Player;
        // The order must match the rows of the figure columns. The -1 stands for a figure the
        // opponent does not have and is printed as a dash.
        const int values[kFigureRows] = {s->pointsWonServing(side), s->pointsWonReceiving(side), s->strokes(side),
                                         s->longestRally(), me ? s->topSpins() : -1};
        auto& column = me ? playerFigures : opponentFigures;
        // Row 3, the longest rally, belongs to both sides, so it is written once, in the player's
        // column.
        for (size_t r = 0; r < kFigureRows; ++r)
            if (eng::Text* t = column[r].get()) t->setText(values[r] < 0 || (!me && r == 3) ? "-" : std::to_string(values[r]));
    }
}
