#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought express board, which credits the four results as it opens. It
// comes with the express screens: until then `create` gives nullptr, and a purchase waiting
// for it stays waiting.
class LayerSaleTreasureExpressComplete : public engine::Layer {
public:
    static LayerSaleTreasureExpressComplete* create();
};
