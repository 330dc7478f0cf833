#pragma once

#include "engine/nodes/Layer.h"

// The popup of a broken (bought) piggy bank, which pays out the bank's coins. It comes with
// the bank's screens: until then `create` gives nullptr.
class LayerPiggyBankOpen : public engine::Layer {
public:
    static LayerPiggyBankOpen* create();
};
