/*
 * Stubs the popup's factory, so callers must handle a null result.
 */
#include "cardgame/LayerQuitLevel.h"

LayerQuitLevel* LayerQuitLevel::create() {
    return nullptr;
}
