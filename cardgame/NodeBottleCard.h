#pragma once

#include "cardgame/NodeCard.h"

// The bottle: it wants cards of one suit (0 to 2, drawn at build and after each fill). Each
// played card of that suit fills it by one; the third fill closes it, and the play layer
// knocks up to three free cards off the table with it. Inside the picture (2722, then
// 2723) the bottle body runs its own loop; its child 386, then 953, is the wanted suit's
// icon.
class NodeBottleCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 2717;
    static constexpr int kType = 29;
    static constexpr int kFills = 3;

    static NodeBottleCard* create();

    void setCardData(const CardData& data) override;
    void turnFaceUp() override;
    void buildFace() override;
    // The wanted suit's icon only; no counter overlays.
    void refresh() override;

    // One more card of the wanted suit; true when that was the third (the bottle is full).
    // A full bottle takes nothing and answers false.
    bool fillOne();
    // The state of a fill alone: the count rises and, unless the bottle is now full, the
    // next wanted suit is drawn. The count before the fill, or -1 for a full bottle.
    int takeFill();
    // The face of a fill that found `before` cards in the bottle.
    void playFill(int before);
    // Where a filling suit flies to, in the card's parent's space.
    engine::Vec2 openingPosition() const;

    int fillCount = 0;
    int wantedSuit = 0;

    engine::Node* getBody() const { return body_; }
    engine::Node* getSuitIcon() const { return suitIcon_; }

private:
    void drawWantedSuit();

    engine::Node* body_ = nullptr;
    engine::Node* suitIcon_ = nullptr;
};
