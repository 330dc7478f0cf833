/*
 * Builds no icon: create() returns nullptr and bindNode() leaves both nodes untouched.
 */
#include "minigames/runner/MonkeyRunIcon.h"

MonkeyRunIcon* MonkeyRunIcon::create() {
    return nullptr;
}

void MonkeyRunIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
