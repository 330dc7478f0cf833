/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/sales/LayerSaleBoosterBundle.h"

LayerSaleBoosterBundle* LayerSaleBoosterBundle::create() {
    return nullptr;
}
