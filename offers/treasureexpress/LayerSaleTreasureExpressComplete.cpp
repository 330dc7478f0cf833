/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/treasureexpress/LayerSaleTreasureExpressComplete.h"

LayerSaleTreasureExpressComplete* LayerSaleTreasureExpressComplete::create() {
    return nullptr;
}
