/*
 * Holds the super-dice pack's static purchase code; create yields nullptr.
 */
#include "events/journey/LayerAsiaJourneyShopSuperDiceComplete.h"

int LayerAsiaJourneyShopSuperDiceComplete::buyIndex = 0;

LayerAsiaJourneyShopSuperDiceComplete* LayerAsiaJourneyShopSuperDiceComplete::create() {
    return nullptr;
}
