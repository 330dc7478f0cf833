/*
 * Holds the pack's static purchase code, and its create yields nullptr.
 */
#include "events/jigsaw/LayerJigsawComplete.h"

int LayerJigsawComplete::buyIndex = 0;

LayerJigsawComplete* LayerJigsawComplete::create() {
    return nullptr;
}
