/*
 * Holds the pack type, initially 0; `create` returns nullptr.
 */
#include "offers/sales/LayerPurchaseComplete.h"

int LayerPurchaseComplete::type = 0;

LayerPurchaseComplete* LayerPurchaseComplete::create() {
    return nullptr;
}
