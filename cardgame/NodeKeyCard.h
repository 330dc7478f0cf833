#pragma once

#include "cardgame/NodeCard.h"

// The key card (type codes 10, 11, 32, 33 and 34 all make one; it carries 10): collected
// as soon as it is free, by a tap or when the cards on it go. Its face loops frames
// 430–550 while it waits.
class NodeKeyCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 1974;
    static constexpr int kType = 10;

    static NodeKeyCard* create();

    void setCardData(const CardData& data) override;
    // Restarts the waiting loop.
    void turnFaceUp() override;
    void buildFace() override;
    // A key card (type 10) restarts its waiting loop; no counter overlays.
    void refresh() override;

    // The collect animation: touch off, sound, z 60, the lift, the face's frames 270–425
    // and the key scenes; the card leaves its parent 2.1833 s after the lift.
    void playCollect();
};
