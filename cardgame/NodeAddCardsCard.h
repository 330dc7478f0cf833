#pragma once

#include "cardgame/NodeCard.h"

// The add-cards (number) card: freed, it flies to the middle and pays as many new stock
// cards as its number shows (its rank), one every 0.5 s. The number sits in the panel's
// child 239: the number sprite (241) and its backing (243).
class NodeAddCardsCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 1995;
    static constexpr int kType = 6;

    static NodeAddCardsCard* create();

    void setCardData(const CardData& data) override;
    void turnFaceUp() override;
    void buildFace() override;
    // The count: a rank below 1 hides the number and its backing, else "edi/num<rank>.png".
    void refresh() override;

    engine::Node* getNumber() const { return number_; }
    engine::Node* getNumberBack() const { return back_; }

private:
    engine::Node* number_ = nullptr;
    engine::Node* back_ = nullptr;
};
