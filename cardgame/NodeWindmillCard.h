#pragma once

#include "cardgame/NodeCard.h"

// The windmill: tapped, it blows the flowers off the free table cards and leaves the table.
class NodeWindmillCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 635;
    static constexpr int kType = 23;

    static NodeWindmillCard* create();

    void setCardData(const CardData& data) override;
    // Nothing while covered; else the face turns up (frames 0–20).
    void turnFaceUp() override;
    void buildFace() override;
    // The face has nothing to redraw.
    void refresh() override;

    // The lift to the middle; the picture fades out and the windmill scene plays; the card
    // leaves its parent 2.1833 s after the lift.
    void playRemoval();
};
