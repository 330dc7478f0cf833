#include "tools/assetc/LevelGenerator.h"

#include "tools/assetc/LevelGeometry.h"
#include "tools/assetc/LevelScore.h"
#include "tools/assetc/LevelTemplates.h"

#include "engine/platform/Random48.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

using engine::Random48;
using Family = LevelTemplates::Family;
using Layout = LevelTemplates::Layout;

int pick(int n) {
    return n <= 1 ? 0 : static_cast<int>(Random48::next() % n);
}

// How far a level is along the whole range, 0 at level 30 and 1 at level 4600, growing
// fast at first and slowly later.
double progress(int level) {
    const double t = std::log(std::max(level, 30) / 30.0) / std::log(4600 / 30.0);
    return std::clamp(t, 0.0, 1.0);
}

// Cards on the table in all, with a harder level every tenth and an easier one after it.
int cardTarget(int level) {
    int n = static_cast<int>(std::lround(24 + 8 * progress(level)));
    switch (level % 10) {
    case 0:
        n += 4;
        break;
    case 1:
        n -= 3;
        break;
    default:
        n += pick(5) - 2;
    }
    return std::clamp(n, 12, 54);
}

// The stock: the share of what the desks need (LevelTemplates::Layout) falls from 1.15 at
// level 30 to 0.9 at level 4600, so that the stock gets smaller as the table grows, while
// harder shapes still get more cards than easy ones.
int stockSize(int level, const std::vector<const Layout*>& layouts) {
    double base = 0;
    double need = 7.0 * (static_cast<double>(layouts.size()) - 1);
    for (const Layout* l : layouts) {
        base = std::max(base, l->stockBase);
        need += l->stockPerCard * static_cast<double>(l->slots.size());
    }
    const double share = 1.15 - 0.25 * progress(level);
    int n = static_cast<int>(std::lround((base + need) * share));
    if (level % 10 == 1) {
        n += 1;
    }
    return std::clamp(n, 10, 32);
}

// The layouts of a family whose size is closest to `target`, one of them at random among
// those within three cards of the closest.
const Layout& chooseLayout(Family family, int target) {
    const auto& all = LevelTemplates::all();
    int closest = 1000;
    for (const Layout& l : all) {
        if (l.family == family) {
            closest = std::min(closest, std::abs(static_cast<int>(l.slots.size()) - target));
        }
    }
    std::vector<const Layout*> near;
    for (const Layout& l : all) {
        if (l.family == family &&
            std::abs(static_cast<int>(l.slots.size()) - target) <= closest + 3) {
            near.push_back(&l);
        }
    }
    return *near[static_cast<std::size_t>(pick(static_cast<int>(near.size())))];
}

Family chooseFamily() {
    const int roll = pick(100);
    return roll < 40 ? Family::Peaks : roll < 65 ? Family::Pyramid : Family::Wall;
}

// One desk from a layout: turned by its style, fitted onto the table and centred on it,
// with ids from `firstId`, suits, z by layer, deal order and covers.
LevelModel::Desk makeDesk(const Layout& layout, int firstId) {
    const int style = pick(3); // 0 straight, 1 fanned out from the middle, 2 a little askew
    int topLayer = 0;
    for (const auto& s : layout.slots) {
        topLayer = std::max(topLayer, s.layer);
    }
    LevelModel::Desk desk;
    for (const auto& s : layout.slots) {
        LevelModel::Card c;
        c.x = static_cast<int>(std::lround(s.x));
        c.y = static_cast<int>(std::lround(s.y));
        c.z = s.layer + 1;
        c.type = pick(4);
        if (style == 1) {
            c.rotation = std::clamp(static_cast<int>(std::lround(s.x / 110.0)), -4, 4);
        } else if (style == 2) {
            c.rotation = pick(7) - 3;
        }
        desk.push_back(c);
    }

    // Fit: squeeze the centres when the turned cards reach past the table, then centre.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9, reachX = 0, reachY = 0;
    for (const auto& c : desk) {
        const auto b = LevelGeometry::bounds(c);
        left = std::min(left, double(c.x));
        right = std::max(right, double(c.x));
        bottom = std::min(bottom, double(c.y));
        top = std::max(top, double(c.y));
        reachX = std::max(reachX, (b.right - b.left) / 2);
        reachY = std::max(reachY, (b.top - b.bottom) / 2);
    }
    constexpr double kMargin = 3;
    const double roomX = LevelGeometry::kRight - LevelGeometry::kLeft - 2 * (reachX + kMargin);
    const double roomY = LevelGeometry::kTop - LevelGeometry::kBottom - 2 * (reachY + kMargin);
    const double fx = right - left > roomX ? roomX / (right - left) : 1.0;
    const double fy = top - bottom > roomY ? roomY / (top - bottom) : 1.0;
    const double midX = (left + right) / 2;
    const double midY = (bottom + top) / 2;
    const double tableMidY = (LevelGeometry::kTop + LevelGeometry::kBottom) / 2.0;
    for (auto& c : desk) {
        c.x = static_cast<int>(std::lround((c.x - midX) * fx));
        c.y = static_cast<int>(std::lround((c.y - midY) * fy + tableMidY));
    }

    // Ids in the order of the places; the back layers fly in first, each from the left.
    for (std::size_t k = 0; k < desk.size(); ++k) {
        auto& c = desk[k];
        c.id = firstId + static_cast<int>(k);
        const int depth = topLayer == 0 ? 0 : (c.z - 1) * 6 / topLayer;
        const int third = std::clamp((c.x - LevelGeometry::kLeft) * 3 /
                                         (LevelGeometry::kRight - LevelGeometry::kLeft),
                                     0, 2);
        c.dealIndex = depth + third;
    }
    LevelGeometry::computeCovers(desk);
    return desk;
}

} // namespace

int LevelGenerator::band(int level) {
    if (level <= 30) {
        return 0;
    }
    if (level <= 100) {
        return 1;
    }
    if (level <= 300) {
        return 2;
    }
    if (level <= 1000) {
        return 3;
    }
    if (level <= 2000) {
        return 4;
    }
    if (level <= 3500) {
        return 5;
    }
    return 6;
}

void LevelGenerator::fillTables(LevelModel& m, int level) {
    const int b = band(level);
    const int streak = 8 + b;
    m.continuousRewardScores.clear();
    m.continuousRewardCoins.clear();
    for (int k = 0; k < streak; ++k) {
        m.continuousRewardScores.push_back(100 * (k + 1));
        m.continuousRewardCoins.push_back(1 + k / 3 + b / 3);
    }
    m.bottomCardRewardScores.clear();
    for (int k = 0; k < 6; ++k) {
        m.bottomCardRewardScores.push_back((1000 + 250 * b) * (10 + 2 * k) / 10);
    }
    m.bottomCardRewardCoins = {10 + 2 * b};
    const int undo = 100 + 50 * (b / 2);
    m.cancelCost = {undo, undo + undo / 2, 2 * undo, 3 * undo};
    const int more = 800 + 100 * b;
    m.bottomCardCost = {more, more + 400, more + 800, more + 1200};
    const int booster = 250 * (b / 2);
    m.boosterCost = {2500 + booster, 3000 + booster, 4000 + booster, 4000 + booster};
    m.wildCost = {900 + 100 * b};
    m.boosterType = {3, 4, 5, 6};
    m.cardSendInterval = 18;
    m.cardFlyInterval = 150;
    m.sendCardPosY = 440;
    m.passRate = 95 - 4 * b - (level % 10 == 0 ? 5 : 0);
}

LevelModel LevelGenerator::generate(int level) {
    Random48::seed(static_cast<long>(level) * 7919 + 104729);
    LevelModel m;
    fillTables(m, level);
    const int target = cardTarget(level);

    // Two desks now and then from level 40, three from level 150.
    int desks = 1;
    const int roll = pick(100);
    if (level >= 40 && roll < 18) {
        desks = level >= 150 && roll < 7 ? 3 : 2;
    }
    static constexpr double kShares[3][3] = {{1, 0, 0}, {0.4, 0.45, 0}, {0.25, 0.27, 0.3}};
    std::vector<const Layout*> layouts;
    int nextId = 1;
    for (int d = 0; d < desks; ++d) {
        const int share =
            std::max(9, static_cast<int>(std::lround(target * kShares[desks - 1][d])));
        layouts.push_back(&chooseLayout(chooseFamily(), share));
        m.desks.push_back(makeDesk(*layouts.back(), nextId));
        nextId += static_cast<int>(m.desks.back().size());
    }
    m.bottomNum = stockSize(level, layouts);
    m.starScores = LevelScore::stars(m);
    return m;
}

} // namespace assetc
