/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/sales/LayerSaleCoinBundle.h"

LayerSaleCoinBundle* LayerSaleCoinBundle::create() {
    return nullptr;
}
