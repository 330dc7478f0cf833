/*
 * Provides no path popup: create returns nullptr.
 */
#include "events/dreamdash/LayerDreamDashLevel.h"

LayerDreamDashLevel* LayerDreamDashLevel::create() {
    return nullptr;
}
