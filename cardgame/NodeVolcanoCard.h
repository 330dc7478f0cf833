#pragma once

#include "cardgame/NodeCard.h"

// The volcano: tapped, it plays up to four table cards onto the open pile (the play layer
// picks and plays them); its face lifts to the middle, shakes, and fades away after the
// last target.
class NodeVolcanoCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 304;
    static constexpr int kType = 8;

    static NodeVolcanoCard* create();

    void setCardData(const CardData& data) override;
    // Nothing while covered; else the face turns up (frames 0–20).
    void turnFaceUp() override;
    void buildFace() override;
    void refresh() override;

    // The lift to the middle, then a one-off shake of the picture.
    void playRemoval();
    // Stops the picture and the face, fades the picture out in 0.5 s, then the card leaves
    // its parent.
    void fadeAway();
};
