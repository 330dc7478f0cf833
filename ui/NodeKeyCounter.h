#pragma once

#include "engine/nodes/Node.h"

// The HUD's key counter of levels with several desks. Comes with the game HUD widgets; the
// card table already sets it.
class NodeKeyCounter : public engine::Node {
public:
    // The key icon and its count (true), or the placeholder (false). Comes with the HUD
    // widgets.
    void showKeys(bool keys);
    // Shows "x" and the count. Comes with the HUD widgets.
    void setCount(int count);
};
