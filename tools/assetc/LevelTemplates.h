#pragma once

#include <string>
#include <vector>

namespace assetc {

// The layouts the level generator builds its tables from. Each is a set of card places
// around the origin; a higher layer lies on the lower ones it overlaps (rows further down
// the screen lie on the rows above them, the front card of a pile on the one behind it).
// All fit the visible table as they are; the generator turns, centres and fits them.
class LevelTemplates {
public:
    enum class Family { Peaks, Pyramid, Wall };

    struct Slot {
        double x = 0;
        double y = 0;
        int layer = 0;
    };
    struct Layout {
        std::string name;
        Family family = Family::Peaks;
        std::vector<Slot> slots;
        // How hard the shape plays: the stock a player needs to win three games in ten when
        // the table decides 15 % of the ranks helpfully is about
        // stockBase + stockPerCard × cards (found by playing each layout many times with a
        // simple greedy player).
        double stockBase = 0;
        double stockPerCard = 0;
    };

    // Peaks as in tri-peaks solitaire: `peaks` pyramids of `height` rows whose bottom rows
    // join into one base row; `frontRow` adds a row on the joints of the base, `piles`
    // puts a second card under each summit.
    static Layout peaks(int peaks, int height, bool frontRow, bool piles);
    // One pyramid of `rows` rows, the widest at the front; `deep` makes every place a
    // pile of two.
    static Layout pyramid(int rows, bool deep);
    // Two pyramids side by side.
    static Layout twinPyramids(int rows);
    // A brick wall: rows of `columns` and `columns` − 1 cards in turn, each lying on the
    // two above it.
    static Layout wall(int columns, int rows);
    // Columns of cards fanned downwards, column k `depths[k]` cards deep.
    static Layout columns(const std::vector<int>& depths);

    // Every layout the generator chooses from, 6 to 54 cards.
    static const std::vector<Layout>& all();
};

} // namespace assetc
