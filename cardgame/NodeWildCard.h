#pragma once

#include "cardgame/NodeCard.h"

// The wild card: it goes on any open card and takes any card. It draws no counter overlays.
class NodeWildCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 1992;
    static constexpr int kType = 5;

    static NodeWildCard* create();

    void setCardData(const CardData& data) override;
    // Wild cards show their face only: nothing turns.
    void turnFaceUp() override;
    void buildFace() override;
    void refresh() override;
};
