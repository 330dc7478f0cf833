/*
 * Draws a level's coin drop, at most 3999; `create` returns nullptr.
 */
#include "offers/piggybank/LayerPiggyCoinsSaved.h"

#include "engine/platform/Random48.h"

LayerPiggyCoinsSaved* LayerPiggyCoinsSaved::create() {
    return nullptr;
}

int LayerPiggyCoinsSaved::drawSavedCoins() {
    return kMinDrop + static_cast<int>(engine::Random48::next() % kDropRange);
}
