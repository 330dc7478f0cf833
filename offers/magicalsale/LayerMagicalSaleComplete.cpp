/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/magicalsale/LayerMagicalSaleComplete.h"

LayerMagicalSaleComplete* LayerMagicalSaleComplete::create() {
    return nullptr;
}
