#pragma once

#include "cardgame/NodeMagnetCard.h"

// The red magnet: it pulls the free cards of suits 0 and 1.
class NodeRedMagnetCard : public NodeMagnetCard {
public:
    static constexpr int kFaceEntry = 2002;

    static NodeRedMagnetCard* create();

    int colour() const override { return 0; }

protected:
    int faceEntry() const override { return kFaceEntry; }
};
