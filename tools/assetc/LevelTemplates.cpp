/*
 * Computes the card layouts that levels are built on. Each builder takes a spacing from
 * columnPitch() and rowPitch(), centres its rows around the origin and emits slots of x, y and
 * layer, where a higher layer lies nearer the front. Rows further down get higher layers, so they
 * lie over the rows above them. all() runs the builders over a fixed set of sizes once and keeps
 * the result for later calls.
 */
#include "tools/assetc/LevelTemplates.h"

#include <algorithm>

namespace assetc {
namespace {

// Card centres may lie 930 apart across the table and 320 apart up and down (a card is
// 110 × 150 on a table of 1040 × 470).
constexpr double kSpanX = 926;
constexpr double kSpanY = 316;
constexpr double kPitch = 110; // cards side by side
constexpr double kPile = 14;   // the card behind a pile shows this much above the front one

// The wanted pitch `most`, squeezed when the rows would not fit: 5 rows at 100 get 316 / 4 = 79. A
// single row gets 0, which also avoids dividing by zero.
double rowPitch(int rows, double most) {
    return rows < 2 ? 0 : std::min(most, kSpanY / (rows - 1));
}

// The same across the table: 9 columns at 110 keep 110, while 10 are squeezed to 926 / 9, about
// 102.9.
double columnPitch(int count, double most) {
    return count < 2 ? 0 : std::min(most, kSpanX / (count - 1));
}

std::string number(int n) {
    return std::to_string(n);
}

} // namespace

LevelTemplates::Layout LevelTemplates::peaks(int peaks, int height, bool frontRow, bool piles) {
    Layout l;
    l.family = Family::Peaks;
    l.stockBase = 4.5;
    l.stockPerCard = 0.6;
    l.name = "peaks " + number(peaks) + "x" + number(height) + (frontRow ? " front" : "") +
             (piles ? " piles" : "");
    // Neighbouring peaks share a corner card in the bottom row, so 3 peaks of height 3 stand on 3
    // * 2 + 1 = 7 cards and not 9.
    const int base = peaks * (height - 1) + 1;
    const double w = columnPitch(base, kPitch);
    const int rows = height + (frontRow ? 1 : 0);
    const double dy = rowPitch(rows, 100);
    // Half the height of all rows, which puts their middle at y 0: three rows 100 apart lie at
    // 100, 0 and −100.
    const double top = (rows - 1) * dy / 2;
    const int shift = piles ? 1 : 0; // the summit piles take the first two layers
    // The bottom row is left out here, because emitting it peak by peak would place the shared
    // corner cards twice.
    for (int r = 0; r < height - 1; ++r) {
        for (int p = 0; p < peaks; ++p) {
            // Summits stand height − 1 pitches apart, so the peaks meet exactly at the shared
            // corners: 3 peaks of height 3 at pitch 110 have theirs at −220, 0 and 220.
            const double summit = (p - (peaks - 1) / 2.0) * (height - 1) * w;
            for (int j = 0; j <= r; ++j) {
                const double x = summit + (j - r / 2.0) * w;
                if (r == 0 && piles) {
                    l.slots.push_back({x, top + kPile, 0});
                }
                l.slots.push_back({x, top - r * dy, r + shift});
            }
        }
    }
    for (int k = 0; k < base; ++k) {
        l.slots.push_back(
            {(k - (base - 1) / 2.0) * w, top - (height - 1) * dy, height - 1 + shift});
    }
    // One card fewer than the row behind it, so each card sits half a pitch in and lies across two
    // cards of that row.
    if (frontRow) {
        for (int k = 0; k < base - 1; ++k) {
            l.slots.push_back({(k - (base - 2) / 2.0) * w, top - height * dy, height + shift});
        }
    }
    return l;
}

LevelTemplates::Layout LevelTemplates::pyramid(int rows, bool deep) {
    Layout l;
    l.family = Family::Pyramid;
    l.name = "pyramid " + number(rows) + (deep ? " deep" : "");
    l.stockBase = 6;
    l.stockPerCard = deep ? 1.1 : 0.9;
    const double w = columnPitch(rows, kPitch);
    const double dy = rowPitch(rows, deep ? 80 : 70);
    const double top = (rows - 1) * dy / 2;
    for (int r = 0; r < rows; ++r) {
        for (int j = 0; j <= r; ++j) {
            const double x = (j - r / 2.0) * w;
            if (deep) {
                // Two cards to a place, the rear one raised by kPile. Each row uses two layers, 2r
                // and 2r + 1, so both cards of a row stay below every card of the next.
                l.slots.push_back({x, top - r * dy + kPile, 2 * r});
                l.slots.push_back({x, top - r * dy, 2 * r + 1});
            } else {
                l.slots.push_back({x, top - r * dy, r});
            }
        }
    }
    return l;
}

LevelTemplates::Layout LevelTemplates::twinPyramids(int rows) {
    Layout l;
    l.family = Family::Pyramid;
    l.name = "twin pyramids " + number(rows);
    l.stockBase = 4.5;
    l.stockPerCard = 0.65;
    // Two bases side by side with a small gap between them.
    const double w = std::min(kPitch, (kSpanX - 10) / (2 * rows - 1));
    // Half the distance between the two centre lines. The inner corner cards end up w + 10 apart:
    // with 3 rows at 110 the centres are at ±170 and the corners at ±60.
    const double half = ((rows - 1) * w + 10 + w) / 2;
    const double dy = rowPitch(rows, 80);
    const double top = (rows - 1) * dy / 2;
    for (double centre : {-half, half}) {
        for (int r = 0; r < rows; ++r) {
            for (int j = 0; j <= r; ++j) {
                l.slots.push_back({centre + (j - r / 2.0) * w, top - r * dy, r});
            }
        }
    }
    return l;
}

LevelTemplates::Layout LevelTemplates::wall(int columns, int rows) {
    Layout l;
    l.family = Family::Wall;
    l.name = "wall " + number(columns) + "x" + number(rows);
    l.stockBase = 5;
    l.stockPerCard = 0.57;
    const double w = columnPitch(columns, kPitch);
    const double dy = rowPitch(rows, 95);
    const double top = (rows - 1) * dy / 2;
    for (int r = 0; r < rows; ++r) {
        // Odd rows are one card short and centred too, which shifts them by half a pitch like
        // bricks: 5 columns in 2 rows make 5 + 4 = 9 cards.
        const int count = r % 2 == 0 ? columns : columns - 1;
        for (int k = 0; k < count; ++k) {
            l.slots.push_back({(k - (count - 1) / 2.0) * w, top - r * dy, r});
        }
    }
    return l;
}

LevelTemplates::Layout LevelTemplates::columns(const std::vector<int>& depths) {
    Layout l;
    l.family = Family::Wall;
    l.name = "columns";
    l.stockBase = 8;
    l.stockPerCard = 0.42;
    int deepest = 0;
    for (int d : depths) {
        l.name += " " + number(d);
        deepest = std::max(deepest, d);
    }
    const int count = static_cast<int>(depths.size());
    // Both this pitch and the 115.75 that nine columns are squeezed to exceed the card width of
    // 110, so neighbouring columns do not overlap.
    const double w = columnPitch(count, 118);
    const double dy = rowPitch(deepest, 52);
    // Measured on the deepest column and shared by all of them: the columns start level at the top
    // and the shorter ones end higher up.
    const double top = (deepest - 1) * dy / 2;
    for (int k = 0; k < count; ++k) {
        for (int r = 0; r < depths[static_cast<std::size_t>(k)]; ++r) {
            l.slots.push_back({(k - (count - 1) / 2.0) * w, top - r * dy, r});
        }
    }
    return l;
}

const std::vector<LevelTemplates::Layout>& LevelTemplates::all() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and to the layouts in it.
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> out;
        for (auto [p, h] : {std::pair{3, 2}, {4, 2}, {5, 2}, {3, 3}, {4, 3}, {3, 4}}) {
            for (bool front : {false, true}) {
                for (bool piles : {false, true}) {
                    out.push_back(peaks(p, h, front, piles));
                }
            }
        }
        // Larger pyramids leave too few cards free to play well.
        for (int rows = 3; rows <= 7; ++rows) {
            out.push_back(pyramid(rows, false));
        }
        out.push_back(pyramid(4, true));
        for (int rows = 3; rows <= 5; ++rows) {
            out.push_back(twinPyramids(rows));
        }
        for (auto [c, r] : {std::pair{5, 2},
                            {6, 2},
                            {5, 3},
                            {6, 3},
                            {7, 3},
                            {8, 3},
                            {7, 4},
                            {8, 4},
                            {9, 4},
                            {8, 5},
                            {9, 5},
                            {9, 6}}) {
            out.push_back(wall(c, r));
        }
        for (const auto& depths : std::vector<std::vector<int>>{{3, 3, 3, 3, 3},
                                                                {3, 3, 3, 3, 3, 3},
                                                                {4, 4, 4, 4, 4, 4},
                                                                {2, 3, 4, 5, 5, 4, 3, 2},
                                                                {4, 4, 4, 4, 4, 4, 4},
                                                                {5, 4, 3, 4, 3, 4, 5},
                                                                {4, 4, 4, 4, 4, 4, 4, 4},
                                                                {5, 5, 5, 5, 5, 5, 5},
                                                                {3, 4, 5, 6, 6, 5, 4, 3},
                                                                {5, 5, 5, 5, 5, 5, 5, 5},
                                                                {6, 6, 6, 6, 6, 6, 6, 6},
                                                                {6, 6, 6, 6, 6, 6, 6, 6, 6}}) {
            out.push_back(columns(depths));
        }
        // Keeps layouts of 6 to 54 slots. The sets above reach both limits exactly: the pyramid of
        // 3 rows has 6, and nine columns of 6 have 54.
        out.erase(std::remove_if(
                      out.begin(), out.end(),
                      [](const Layout& l) { return l.slots.size() < 6 || l.slots.size() > 54; }),
                  out.end());
        return out;
    }();
    return layouts;
}

} // namespace assetc
