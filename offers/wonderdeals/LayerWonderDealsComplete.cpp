/*
 * Supplies no popup for a bought deal yet; create returns nullptr.
 */
#include "offers/wonderdeals/LayerWonderDealsComplete.h"

LayerWonderDealsComplete* LayerWonderDealsComplete::create() {
    return nullptr;
}
