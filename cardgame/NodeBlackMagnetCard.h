#pragma once

#include "cardgame/NodeMagnetCard.h"

// The black magnet: it pulls the free cards of suits 2 and 3.
class NodeBlackMagnetCard : public NodeMagnetCard {
public:
    static constexpr int kFaceEntry = 1982;

    static NodeBlackMagnetCard* create();

    int colour() const override { return 1; }

protected:
    int faceEntry() const override { return kFaceEntry; }
};
