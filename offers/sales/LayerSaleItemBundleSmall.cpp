/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/sales/LayerSaleItemBundleSmall.h"

LayerSaleItemBundleSmall* LayerSaleItemBundleSmall::create() {
    return nullptr;
}
