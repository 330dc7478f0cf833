/*
 * Keeps the bought type, 0 until set; creates no popup.
 */
#include "minigames/merge/LayerMergeStoreComplete.h"

int LayerMergeStoreComplete::type = 0;

LayerMergeStoreComplete* LayerMergeStoreComplete::create() {
    return nullptr;
}
