#pragma once

#include "cardgame/NodeCard.h"

// What the red and the black magnet share: tapped, a magnet pulls every free table card of
// its colour to the middle. Its colour is its class's, whatever rank its record gives. The
// picture holds a rocking part (UI-name entry 386) with a glow (405) in it.
class NodeMagnetCard : public NodeCard {
public:
    static constexpr int kType = 9;
    static constexpr int kRockerEntry = 386;
    static constexpr int kGlowEntry = 405;

    // 0 red (suits 0 and 1), 1 black (suits 2 and 3).
    virtual int colour() const = 0;

    void setCardData(const CardData& data) override;
    // Nothing while covered; else the face turns up (frames 0–20).
    void turnFaceUp() override;
    void buildFace() override;
    void refresh() override;

    // The lift to the middle; the glow pulses and the rocking part rocks for ever; the
    // picture shakes once.
    void playAttract();
    // Stops the picture and the face, fades the picture out in 0.5 s and removes it.
    void fadeAway();

    engine::Node* getRocker() const { return rocker_; }
    engine::Node* getGlow() const { return glow_; }

protected:
    virtual int faceEntry() const = 0;

private:
    engine::Node* rocker_ = nullptr;
    engine::Node* glow_ = nullptr;
};
