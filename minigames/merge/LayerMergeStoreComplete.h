#pragma once

#include "engine/nodes/Layer.h"

// The merge store's bought popup. The purchase completion sets `type` (1 or 2) before it
// asks for the popup; the popup comes with the merge store: nullptr until then.
class LayerMergeStoreComplete : public engine::Layer {
public:
    static int type;

    static LayerMergeStoreComplete* create();
};
