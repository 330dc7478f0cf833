#pragma once

#include "cardgame/NodeCard.h"

#include <string>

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

    // The card's obstacle steps. Each changes the record at once and then shows it.
    // A bomb counts down; at 0 it explodes on the card (the play layer loses the round).
    void tickBomb();
    // The stone counter counts down; at 0 the card is stone and needs two hits.
    void tickStone();
    // One hit fewer on a stone card.
    void hitStone();
    // 0.3 s later: the stone effect plays on the card and the badge shows the hits left.
    void playStoneEffect();
    // The windmill takes the flowers away.
    void removeFlowers();
    // A hidden card takes the face (type and rank) of the open card and loses its cover.
    void revealHidden(int type, int rank);
    // The rank moves by the card's rank step.
    void stepRank();
    // The open card spent on the wheat blasts it away.
    void blastWheat();
    // The card has just been freed: the woodpecker on it takes off.
    void releaseWoodpecker();
    // True when the card carries no event token.
    bool hasNoEventToken() const;

    // The shows of steps whose change of state the play layer's rules have made.
    void playBombTick(bool exploded);
    void playStoneTick(bool turned);
    void playRankStep();

    // Event tokens carried by the card (placed and collected by the play layer).
    int tokenWishWheel = 0;
    int tokenRunner = 0;
    int tokenExpress = 0;
    int tokenMerge = 0;
    int tokenPairs = 0;

    // UI-name entries of the obstacle overlays: the scene (S) and the name (N).
    static constexpr int kWoodpeckerN = 955;
    static constexpr int kBombS = 957;
    static constexpr int kBombBody = 960;
    static constexpr int kBombGlow = 405;
    static constexpr int kCoinsN = 965;
    static constexpr int kCoinsS = 966;
    static constexpr int kFlowersN = 969;
    static constexpr int kFlowersS = 970;
    static constexpr int kStoneN = 973;
    static constexpr int kRankStepN = 976;
    static constexpr int kRankStepRedS = 977;
    static constexpr int kRankStepBlackS = 979;
    static constexpr int kHiddenS = 982;
    static constexpr int kHiddenN = 986;
    static constexpr int kExplosionS = 1005;
    static constexpr int kFlowerEffectS = 1008;
    static constexpr int kStoneEffectS = 1010;
    static constexpr int kWheatEffectS = 1013;
    static constexpr const char* kWheatName = "wheat";
    static constexpr const char* kBombName = "bomb";

    // An obstacle overlay by its name on the picture; nullptr when the card has none.
    engine::Node* getObstacleOverlay(const std::string& name) const;
    static std::string overlayName(int entry);
    // The hidden card's cover while it has one.
    engine::Node* getHiddenCover() const { return hiddenCover_.get(); }

    // The back inside the face panel (hidden while face up), and the rank and suit sprites
    // inside the picture; nullptr before the face is built.
    engine::Node* getCardBack() const { return back_; }
    engine::Sprite* getBigRankSprite() const { return bigRank_; }
    engine::Sprite* getMiniRankSprite() const { return miniRank_; }
    engine::Sprite* getSuitSprite() const { return suit_; }

private:
    // The obstacle overlays, in their order: wheat, woodpecker, bomb, coins, flowers, the
    // stone badge, the rank step and the event tokens. The hidden card's cover is drawn
    // whenever the card is hidden, whatever its type word says.
    void refreshObstacleOverlays();
    void refreshHiddenCover();
    // The overlay under `name`: made from the scene of `sceneEntry` when `wanted` and none
    // is there, taken away when not wanted. The made one, or nullptr.
    engine::Node* sceneOverlay(bool wanted, const std::string& name, int sceneEntry,
                               engine::Vec2 position, engine::ActionTimeline** made);
    engine::Node* skeletonOverlay(bool wanted, const std::string& name, const char* skeleton,
                                  const char* atlas, engine::Vec2 position, float scale);
    void refreshBomb();
    void refreshStoneBadge();
    // An effect scene that plays to `lastFrame` (its end when negative) once on the card
    // and goes after `seconds`.
    void playCardEffect(int sceneEntry, int lastFrame, float seconds);
    // Renames an overlay whose closing runs, so that no refresh takes it or makes another.
    static void markClosing(engine::Node* overlay);
    void refreshRankFace();

    engine::Node* back_ = nullptr;
    engine::Sprite* bigRank_ = nullptr;
    engine::Sprite* miniRank_ = nullptr;
    engine::Sprite* suit_ = nullptr;
    engine::RefPtr<engine::Node> hiddenCover_;
    engine::RefPtr<engine::ActionTimeline> hiddenCoverTimeline_;
    engine::RefPtr<engine::ActionTimeline> flowersTimeline_;
};
