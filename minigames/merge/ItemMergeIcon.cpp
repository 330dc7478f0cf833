/*
 * Offers no icon: create returns null and bindNode does nothing.
 */
#include "minigames/merge/ItemMergeIcon.h"

ItemMergeIcon* ItemMergeIcon::create() {
    return nullptr;
}

void ItemMergeIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
