#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// A full-screen container: it fills the design resolution and its position is its
// bottom-left corner, while scaling and rotation turn about its centre.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
};

} // namespace engine
