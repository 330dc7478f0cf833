#include "cardgame/LayerConfirmQuitLevel.h"

bool LayerConfirmQuitLevel::hasItemsToLose() {
    return false;
}

LayerConfirmQuitLevel* LayerConfirmQuitLevel::create() {
    return nullptr;
}
