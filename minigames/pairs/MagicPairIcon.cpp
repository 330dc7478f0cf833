/*
 * Builds no icon: create() returns nullptr and bindNode() leaves both nodes untouched.
 */
#include "minigames/pairs/MagicPairIcon.h"

MagicPairIcon* MagicPairIcon::create() {
    return nullptr;
}

void MagicPairIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
