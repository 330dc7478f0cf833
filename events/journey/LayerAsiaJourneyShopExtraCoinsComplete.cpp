/*
 * Holds the extra-coins pack's static purchase code; create yields nullptr.
 */
#include "events/journey/LayerAsiaJourneyShopExtraCoinsComplete.h"

int LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = 0;

LayerAsiaJourneyShopExtraCoinsComplete* LayerAsiaJourneyShopExtraCoinsComplete::create() {
    return nullptr;
}
