/*
 * Provides no popup: create returns nullptr and show ignores its pack.
 */
#include "events/dreamdash/LayerDreamDashSaleCollect.h"

void LayerDreamDashSaleCollect::show(int /*pack*/) {}

LayerDreamDashSaleCollect* LayerDreamDashSaleCollect::create() {
    return nullptr;
}
