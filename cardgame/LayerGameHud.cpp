#include "cardgame/LayerGameHud.h"

#include "engine/base/Create.h"

LayerGameHud* LayerGameHud::create() {
    return engine::create<LayerGameHud>();
}

bool LayerGameHud::init() {
    return engine::Layer::init();
}

void LayerGameHud::reset() {}
