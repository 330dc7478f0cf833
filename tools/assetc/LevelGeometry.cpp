#include "tools/assetc/LevelGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc {
namespace {

struct Frame {
    double cx, cy;
    double ux, uy; // the card's own x axis
    double vx, vy; // and its y axis
};

Frame frameOf(const LevelModel::Card& c) {
    const double a = c.rotation * std::numbers::pi / 180.0;
    const double s = std::sin(a);
    const double k = std::cos(a);
    // Clockwise, as the engine turns nodes.
    return {double(c.x), double(c.y), k, -s, s, k};
}

// Half the extent of a card of half sizes (hw, hh) along the axis (nx, ny).
double radius(const Frame& f, double hw, double hh, double nx, double ny) {
    return hw * std::abs(f.ux * nx + f.uy * ny) + hh * std::abs(f.vx * nx + f.vy * ny);
}

} // namespace

LevelGeometry::Bounds LevelGeometry::bounds(const LevelModel::Card& card) {
    const Frame f = frameOf(card);
    const double rx = radius(f, kCardWidth / 2.0, kCardHeight / 2.0, 1, 0);
    const double ry = radius(f, kCardWidth / 2.0, kCardHeight / 2.0, 0, 1);
    return {f.cx - rx, f.cx + rx, f.cy - ry, f.cy + ry};
}

bool LevelGeometry::onScreen(const LevelModel::Card& card) {
    constexpr double kSlack = 1e-6;
    const Bounds b = bounds(card);
    return b.left >= kLeft - kSlack && b.right <= kRight + kSlack && b.bottom >= kBottom - kSlack &&
           b.top <= kTop + kSlack;
}

bool LevelGeometry::overlaps(const LevelModel::Card& a, const LevelModel::Card& b) {
    const double hw = (kCardWidth - kRim) / 2.0;
    const double hh = (kCardHeight - kRim) / 2.0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // However they are turned, cards whose centres lie further apart than two half
    // diagonals cannot overlap.
    if (dx * dx + dy * dy >= 4 * (hw * hw + hh * hh)) {
        return false;
    }
    const Frame fa = frameOf(a);
    const Frame fb = frameOf(b);
    const double axes[4][2] = {{fa.ux, fa.uy}, {fa.vx, fa.vy}, {fb.ux, fb.uy}, {fb.vx, fb.vy}};
    for (const auto& n : axes) {
        const double distance = std::abs(dx * n[0] + dy * n[1]);
        if (distance >= radius(fa, hw, hh, n[0], n[1]) + radius(fb, hw, hh, n[0], n[1]) - 1e-9) {
            return false;
        }
    }
    return true;
}

void LevelGeometry::computeCovers(LevelModel::Desk& desk) {
    for (LevelModel::Card& below : desk) {
        below.covers.clear();
        for (const LevelModel::Card& above : desk) {
            if (above.z > below.z && overlaps(above, below)) {
                below.covers.push_back(above.id);
            }
        }
        std::sort(below.covers.begin(), below.covers.end());
    }
}

} // namespace assetc
