#pragma once

#include "engine/nodes/Layer.h"

class LayerCardTable;

// The popup of a won card level while the piggy bank runs, is not full and not bought: it
// drops the level's coins into the bank, then hands the win on to the card table's
// level-complete popup. It comes with the bank's screens: until then `create` gives
// nullptr and the card table goes on to the level-complete popup itself.
class LayerPiggyCoinsSaved : public engine::Layer {
public:
    static constexpr int kMinDrop = 3000;
    static constexpr int kDropRange = 1000;

    static LayerPiggyCoinsSaved* create();

    // The coins a won level drops into the bank: 3000 plus the 48-bit generator's next
    // draw mod 1000. The popup adds them as it opens.
    static int drawSavedCoins();

    // The play layer whose win goes on when the popup closes.
    void setCardTable(LayerCardTable* table) { cardTable_ = table; }

private:
    LayerCardTable* cardTable_ = nullptr;
};
