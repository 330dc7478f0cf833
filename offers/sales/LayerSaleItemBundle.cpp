/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/sales/LayerSaleItemBundle.h"

LayerSaleItemBundle* LayerSaleItemBundle::create() {
    return nullptr;
}
