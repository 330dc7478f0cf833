/*
 * Creates no icon, and binding one leaves both nodes untouched.
 */
#include "minigames/jackpot/LayerJackpotIcon.h"

LayerJackpotIcon* LayerJackpotIcon::create() {
    return nullptr;
}

void LayerJackpotIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
