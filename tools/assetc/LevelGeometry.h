#pragma once

#include "tools/assetc/LevelModel.h"

namespace assetc {

// Where cards lie on the table, in play-layer units: the origin at the screen centre, the
// stock and open pile below the table at y −247. A card is kCardWidth × kCardHeight around
// its position, turned clockwise by its rotation.
class LevelGeometry {
public:
    static constexpr int kCardWidth = 110;
    static constexpr int kCardHeight = 150;
    // The visible table above the stock row: every card lies wholly inside it.
    static constexpr int kLeft = -520;
    static constexpr int kRight = 520;
    static constexpr int kBottom = -180;
    static constexpr int kTop = 290;
    // Two cards overlap when they share more than this depth on every side, so cards that
    // only touch at their rims do not lie on each other.
    static constexpr int kRim = 12;

    struct Bounds {
        double left, right, bottom, top;
    };

    // The box around the card as it is turned.
    static Bounds bounds(const LevelModel::Card& card);
    static bool onScreen(const LevelModel::Card& card);
    static bool overlaps(const LevelModel::Card& a, const LevelModel::Card& b);
    // Sets every card's "o" from the geometry: the cards of higher z that overlap it, in
    // ascending id order.
    static void computeCovers(LevelModel::Desk& desk);
};

} // namespace assetc
