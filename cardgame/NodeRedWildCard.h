#pragma once

#include "cardgame/NodeCard.h"

// The red wild card: it goes on and takes the red suits, itself and the wild card. Its counters are
// drawn as on any card.
class NodeRedWildCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 1989;
    static constexpr int kType = 24;

    static NodeRedWildCard* create();

    void setCardData(const CardData& data) override;
    // Wild cards show their face only: nothing turns.
    void turnFaceUp() override;
    void buildFace() override;
    void refresh() override;
};
