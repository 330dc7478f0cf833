#pragma once

#include "cardgame/NodeCard.h"

// The mole: it leaves the table only when a mole catcher takes it. Its picture holds the mole's
// skeleton, named "mole", looping "mole_1".
class NodeMoleCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 2012;
    static constexpr int kType = 22;

    static NodeMoleCard* create();

    void setCardData(const CardData& data) override;
    // Nothing while covered; else the face turns up (frames 0–20).
    void turnFaceUp() override;
    void buildFace() override;
    // The face has nothing to redraw.
    void refresh() override;

    // The mole's skeleton inside the picture; nullptr before the face is built.
    engine::Node* getMole() const { return mole_; }
    // The mole is caught: its skeleton plays "mole_2" once.
    void playCaught();

private:
    engine::Node* mole_ = nullptr;
};
