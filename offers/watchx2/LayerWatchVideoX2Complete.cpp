/*
 * Supplies no result popup yet, so create returns nullptr to its callers.
 */
#include "offers/watchx2/LayerWatchVideoX2Complete.h"

LayerWatchVideoX2Complete* LayerWatchVideoX2Complete::create() {
    return nullptr;
}
