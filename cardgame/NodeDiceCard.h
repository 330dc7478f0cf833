#pragma once

#include "cardgame/NodeCard.h"

// The dice card: dealt, it rolls a value of 1 to 6, which is also its rank, the count of
// stock cards it pays when freed. The panel's child 239 holds the number (240, then 241),
// its backing (240, then 243) and the dice picture (244).
class NodeDiceCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 236;
    static constexpr int kType = 7;

    static NodeDiceCard* create();

    // Takes the record, then rolls the dice: the value and the rank both become 1..6.
    void setCardData(const CardData& data) override;
    void turnFaceUp() override;
    void buildFace() override;
    // The count as on the add-cards card, and "edi/redice<value>.png" while the value is
    // 1 to 6.
    void refresh() override;
    // The roll when it reaches the middle: face frames 100–160.
    void playRoll();

    int diceValue = 0;

    engine::Node* getNumber() const { return number_; }
    engine::Node* getDice() const { return dice_; }

private:
    engine::Node* number_ = nullptr;
    engine::Node* back_ = nullptr;
    engine::Node* dice_ = nullptr;
};
