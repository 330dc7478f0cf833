/*
 * `create` returns nullptr, so callers must cope without a popup.
 */
#include "offers/piggybank/LayerPiggyBankOpen.h"

LayerPiggyBankOpen* LayerPiggyBankOpen::create() {
    return nullptr;
}
