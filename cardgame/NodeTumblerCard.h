#pragma once

#include "cardgame/NodeCard.h"

// What the red and the black tumbler share: a count (the record's `tumbler`) that falls by
// one for each played card of its colour that flies by way of it; at 0 it leaves the
// table. The count shows in the panel's child 2708, then 334.
class NodeTumblerCard : public NodeCard {
public:
    static constexpr int kNumberGroup = 2708;

    // 0 red (suits 0 and 1), 1 black (suits 2 and 3).
    virtual int colour() const = 0;

    void setCardData(const CardData& data) override;
    void turnFaceUp() override;
    void buildFace() override;
    // The count only; no counter overlays.
    void refresh() override;

    // One step of the count; nothing below 1.
    void tickTumbler();
    // The show of a step the counter rules have made.
    void showTumblerTick(bool emptied) override;

    engine::Node* getNumber() const { return number_; }

protected:
    virtual int faceEntry() const = 0;
    virtual int type() const = 0;
    virtual const char* tickEffect() const = 0;

private:
    engine::Node* number_ = nullptr;
};
