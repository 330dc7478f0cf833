/*
 * Gives the tutorial hooks bodies that do nothing: the void ones return at once, and the bool ones
 * return false, which tells the caller that no guide showed and play can go on.
 */
#include "cardgame/LayerGuide.h"

LayerGuide* LayerGuide::instance = nullptr;

void LayerGuide::showLevel1Guide(NodeCard* /*card*/) {}

void LayerGuide::showLevel2Guide() {}

void LayerGuide::tryLevel23Guide(NodeCard* /*card*/) {}

void LayerGuide::tryLevel41Guide(NodeCard* /*card*/) {}

void LayerGuide::tryLevel81Guide(NodeCard* /*card*/) {}

void LayerGuide::tryLevel601Guide(NodeCard* /*card*/) {}

void LayerGuide::tryLevel61Guide(NodeCard* /*card*/) {}

void LayerGuide::tryLevel81SecondGuide(NodeCard* /*card*/) {}

bool LayerGuide::tryLevel501Guide(NodeCard* /*card*/) {
    return false;
}

bool LayerGuide::tryStreakGuide(ItemStreakBar* /*streakBar*/) {
    return false;
}

bool LayerGuide::tryMissGuide() {
    return false;
}
