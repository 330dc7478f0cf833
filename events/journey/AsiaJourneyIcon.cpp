/*
 * Stands in for the journey's icon: no object, no binding.
 */
#include "events/journey/AsiaJourneyIcon.h"

AsiaJourneyIcon* AsiaJourneyIcon::create() {
    return nullptr;
}

void AsiaJourneyIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
