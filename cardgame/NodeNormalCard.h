#pragma once

#include "cardgame/NodeCard.h"

namespace engine {
class Sprite;
}

// The plain suit card, the kind of every ordinary card: a rank and a suit on the face scene
// "card/plain.csb" (UI-name entry 946). Its level record is taken over as the base does it.
class NodeNormalCard : public NodeCard {
public:
    // UI-name entries of the face.
    static constexpr int kFaceEntry = 946;
    static constexpr int kBackEntry = 239;
    static constexpr int kBigRankEntry = 951;
    static constexpr int kMiniRankEntry = 952;
    static constexpr int kSuitEntry = 953;

    static NodeNormalCard* create();

    // Face down until the play layer shows or turns it.
    void buildFace() override;
    // The counter overlays, then, on a suit card (type 0..3), the suit and the rank face:
    // rank 100 shows the any-rank picture of its suit instead of the rank and suit sprites;
    // an undecided rank leaves the sprites as they are.
    void refresh() override;
    // Nothing while the card is covered. An undecided rank is drawn first (rank, then
    // suit, so that a card with a rank step keeps its suit); then the face turns up.
    void turnFaceUp() override;

    // The play layer frees a card that has a woodpecker on it. The woodpecker overlay comes
    // with the obstacle overlays; until then there is nothing to release.
    void releaseWoodpecker();

    // Steps of the obstacles on the card, called by the play layer's hits and pickers. Each
    // changes the card's record at once; the overlays animate the change.
    // The wheat is spent (wheat 1 -> 0).
    void blastWheat();
    // One hit fewer on a stone card.
    void hitStone();
    // The windmill blows the flowers off (flowers -> 0).
    void removeFlowers();
    // A hidden card takes the open card's face: rank and suit, hidden -> 0. The cover plays
    // its opening and goes, once. Nothing without a cover.
    void revealHidden(int type, int rank);
    // The cover of a hidden card (UI-name entry 982, named 986), drawn whenever the record's
    // hidden flag is set, whatever its type and rank; nullptr without one.
    engine::Node* getHiddenCover() const { return hiddenCover_.get(); }

    // The back inside the face panel (hidden while face up), and the rank and suit sprites
    // inside the picture; nullptr before the face is built.
    engine::Node* getCardBack() const { return back_; }
    engine::Sprite* getBigRankSprite() const { return bigRank_; }
    engine::Sprite* getMiniRankSprite() const { return miniRank_; }
    engine::Sprite* getSuitSprite() const { return suit_; }

private:
    // Hook for the obstacle overlays of the plain card (wheat, woodpecker, bomb, coins,
    // flowers, stone, the hidden-card cover and the event tokens). They are built with the
    // obstacles themselves; until then a plain card draws none of them.
    void refreshObstacleOverlays();
    void refreshRankFace();
    void refreshHiddenCover();
    void dropHiddenCover();

    engine::Node* back_ = nullptr;
    engine::Sprite* bigRank_ = nullptr;
    engine::Sprite* miniRank_ = nullptr;
    engine::Sprite* suit_ = nullptr;
    engine::RefPtr<engine::Node> hiddenCover_;
    engine::RefPtr<engine::ActionTimeline> hiddenCoverTimeline_;
};
