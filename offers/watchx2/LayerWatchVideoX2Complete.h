#pragma once

#include "engine/nodes/Layer.h"

// The result popup after the watch-for-double video, which flies its 6000 coins. It comes
// with the offer's screens: until then `create` gives nullptr.
class LayerWatchVideoX2Complete : public engine::Layer {
public:
    static LayerWatchVideoX2Complete* create();
};
