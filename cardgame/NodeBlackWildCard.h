#pragma once

#include "cardgame/NodeCard.h"

// The black wild card: it goes on and takes the black suits, itself and the wild card. Its counters
// are drawn as on any card.
class NodeBlackWildCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 915;
    static constexpr int kType = 25;

    static NodeBlackWildCard* create();

    void setCardData(const CardData& data) override;
    // Wild cards show their face only: nothing turns.
    void turnFaceUp() override;
    void buildFace() override;
    void refresh() override;
};
