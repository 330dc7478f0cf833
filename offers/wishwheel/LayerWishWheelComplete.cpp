/*
 * Supplies no pack popup yet, so create returns nullptr to its callers.
 */
#include "offers/wishwheel/LayerWishWheelComplete.h"

LayerWishWheelComplete* LayerWishWheelComplete::create() {
    return nullptr;
}
