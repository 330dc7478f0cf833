/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/sales/LayerSaleWildCardBundle.h"

LayerSaleWildCardBundle* LayerSaleWildCardBundle::create() {
    return nullptr;
}
