/*
 * Yields no icon: `create` returns nullptr and `bindNode` does nothing.
 */
#include "offers/piggybank/PiggyBankIcon.h"

PiggyBankIcon* PiggyBankIcon::create() {
    return nullptr;
}

void PiggyBankIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
