/*
 * Provides no icon: create returns nullptr and bindNode does nothing.
 */
#include "events/jigsaw/JigsawIcon.h"

JigsawIcon* JigsawIcon::create() {
    return nullptr;
}

void JigsawIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
