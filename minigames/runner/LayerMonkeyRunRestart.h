#pragma once

#include "engine/nodes/Layer.h"

// The popup after the eighth runner level, which starts the path again. Its state step is
// here; the popup itself comes with the runner's screens: nullptr until then.
class LayerMonkeyRunRestart : public engine::Layer {
public:
    // How often the path was finished and started again in this run (the runner picks
    // harder layouts from it).
    static int times();
    // Back to level 1 with the flag cleared, one more restart counted.
    static void restartEvent();

    static LayerMonkeyRunRestart* create();
};
