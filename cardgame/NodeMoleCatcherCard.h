#pragma once

#include "cardgame/NodeCard.h"

// The mole catcher: tapped while a mole lies free, it flies off and takes the mole with it.
class NodeMoleCatcherCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 2009;
    static constexpr int kType = 21;

    static NodeMoleCatcherCard* create();

    void setCardData(const CardData& data) override;
    // Nothing while covered; else the face turns up (frames 0–20).
    void turnFaceUp() override;
    void buildFace() override;
    // The face has nothing to redraw.
    void refresh() override;
};
