/*
 * Sets up window-sized layers and their coloured variant. The shorter LayerColor::init forms fill
 * in a default colour or size and pass it on to the three-argument one, which does the work.
 */
#include "engine/nodes/Layer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
    return engine::create<Layer>();
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    return engine::create<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    return engine::create<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return engine::create<LayerColor>(color, width, height);
}

// Starts fully transparent, so nothing shows until an opacity is set.
bool LayerColor::init() {
    return init(Color4B(0, 0, 0, 0));
}

bool LayerColor::init(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return init(color, size.width, size.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    // Has to follow Layer::init, which sets the window size and would overwrite this one.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

} // namespace engine
