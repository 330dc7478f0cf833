/*
 * Makes the red magnet through the shared create helper; nothing here sets its face or colour.
 */
#include "cardgame/NodeRedMagnetCard.h"

#include "engine/base/Create.h"

NodeRedMagnetCard* NodeRedMagnetCard::create() {
    return engine::create<NodeRedMagnetCard>();
}
