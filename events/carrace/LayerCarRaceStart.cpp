/*
 * Provides no popup: create returns nullptr.
 */
#include "events/carrace/LayerCarRaceStart.h"

LayerCarRaceStart* LayerCarRaceStart::create() {
    return nullptr;
}
