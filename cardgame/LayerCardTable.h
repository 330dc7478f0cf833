#pragma once

#include "cardgame/CardCounters.h"
#include "cardgame/ObstaclePicks.h"
#include "cardgame/RandomPool.h"
#include "cardgame/TableRemovals.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
}

struct CardData;
class CounterTableView;
class ItemUndoButton;
class LayerGameHud;
class LayerGuide;
class NodeCard;

// The play layer of one level: the cards on the table, the stock and the open pile, from
// the deal to the win or the loss. Its origin is the middle of the design screen (the game
// root layer places and scales it); the open pile lies at posBR, the stock along posBL.
//
// A round: the desk flies in, the stock is dealt, the first stock card turns onto the open
// pile and the picked start boosters are applied; input stays locked (isForbid) until then.
// A free table card one rank above or below the open card goes onto the pile and frees the
// cards under it; a card of undecided rank gets its rank when it turns face up, helpful
// with the level's difficulty percent. A restart ("restart_game") deals the same level
// again in the same layer.
class LayerCardTable : public engine::Layer {
public:
    using CardList = std::vector<engine::RefPtr<NodeCard>>;

    // A missing or unreadable level file makes `create` fail (LevelData logs the file):
    // no round is started on the tables of another level.
    static LayerCardTable* create();
    bool init() override;
    ~LayerCardTable() override;

    // The play layer created last; nullptr when it is gone.
    static LayerCardTable* getInstance();

    // The input lock: taps on cards, the HUD buttons and the coin store are ignored while
    // it is set. Set by every round start and the long animations.
    static bool isForbid;
    // The player has moved in this level (the quit popup asks).
    static bool hasPlayed;
    // Coins won by streaks in this level.
    static int streakCoinsCount;
    // The game-clock time the round started.
    static int startTime;

    // --- Set-up, deal and layout ---

    void startRound();
    // "level_play_times" + 1, the start analytics below level 500, the difficulty percent.
    void recordLevelStart();
    void onRestartGame();
    // Deals `tableCards` for `deskIndex` with the fly-in; returns the time t after which
    // (plus 1.5 s) the post-deal steps run.
    float dealDesk();
    // The card factory: the node class of a record (tumblers first, then by type code).
    // Writes the fixed-up record back into `data`, so a restart deals the same faces. A
    // type code no kind has is dealt as a plain card of a random suit (logged once).
    NodeCard* createCardNode(CardData& data);
    // A stock card made by a reward: a wild card, or a plain card whose rank is decided as
    // it turns up.
    NodeCard* newRewardCard(bool wild);
    void setHud(LayerGameHud* hud);
    void showFirstDeskKeys();
    void update(float dt) override;

    // A suit card of an ordinary rank without any counter.
    static bool isPlainCard(const NodeCard* card);
    // Takes the card off the table and frees the cards under it; then the desk is checked.
    void removeFromTable(NodeCard* card);
    // The free table cards with flowers, in table order.
    std::vector<NodeCard*> cardsWithFlowers() const;
    // Plays the editor effect `file` from frame 0 to `frames` once at `position`, z `z`,
    // and removes it after frames/60 s. nullptr when the file cannot be loaded.
    engine::Node* playEffectNode(const std::string& file, engine::Vec2 position, int frames, int z);
    // An empty node on the layer that runs `steps` and then removes itself.
    engine::Node* helperNode(engine::FiniteTimeAction* steps);

    // --- Taps, the match rule and the open pile ---

    void onCardTapped(NodeCard* card);
    bool canPlayOnOpenPile(const NodeCard* card) const;
    bool hasPlayableCard() const;
    // The card the hint points at (the last playable one; on level 1 the first); refills
    // `missedCards`.
    NodeCard* findPlayableCard();
    void playCardToOpenPile(NodeCard* card);
    void uncoverCardsUnder(NodeCard* card);
    static engine::Vec2 posBR();
    static engine::Vec2 posBL(int index);

    // --- The stock, the draw and the rank choice ---

    void addStockCards(int count, float delay);
    void addOneStockCard();
    void addStreakRewardCards(int count, bool wild, engine::Vec2 worldPoint);
    void addKeyRewardCards();
    // `autoDraw`: the draw that opens the level after the deal.
    void drawFromStock(bool autoDraw);
    int chooseTurnedRank(bool deal);
    int chooseHelpfulRank(bool deal);
    int getRemoveMaxCardsNum(const std::vector<int>& ranks);
    int getNumCanRemoveCardsCount(const std::vector<int>& ranks, int rank, int depth) const;
    void computeDifficultyPercent();
    int nextRandom();
    // Ranks 0..12 of the free suit cards, the first 7 in table order, ascending.
    std::vector<int> exposedSuitRanks() const;

    // --- The special cards and obstacles on the table ---

    // The open card is spent on a matching card whose obstacle it clears.
    void hitWheat(NodeCard* card);
    void hitLeaves(NodeCard* card);
    void hitCycleCard(NodeCard* card);
    void hitIce(NodeCard* card);
    void hitBomb(NodeCard* card);
    void hitStone(NodeCard* card);
    // A mole catcher while a mole lies free.
    bool canCatchMole(NodeCard* card) const;
    void catchMole(NodeCard* catcher);
    // Tapped special cards (their touch already off).
    void removeVolcano(NodeCard* card);
    void removeMagnet(NodeCard* card);
    void blowWindmill(NodeCard* card);
    // A key mark on a played or collected card flies to the HUD's key counter.
    void collectKey(NodeCard* card);
    // A tapped hidden card takes the open card's face.
    void revealHiddenByOpenCard(NodeCard* card);
    // At the start of every normal move: a card of the free bottle's wanted suit fills it.
    void fillBottle(NodeCard* played);
    // A full bottle knocks up to three free suit cards off the table.
    void closeBottle(NodeCard* bottle);
    // A number or dice card in the middle pays its count into the stock, one card every
    // 0.5 s, and goes.
    void payOutCards(NodeCard* card);
    // A played card's woodpecker knocks the first free plain card off the table.
    void woodpeckerPeck(NodeCard* played);
    // A card played before its timer ran out turns a free plain card into a wild card.
    void playTimerEffect(NodeCard* played);
    // After the deal of level 501: the stone guide with the first two free stone cards.
    void checkStoneGuide();
    // The free cards the card guides point at, in table order; nullptr for none.
    NodeCard* findWheatCard() const;
    NodeCard* findBombCard() const;
    NodeCard* findMagnetCard() const;
    NodeCard* getRemoveableMoleCard() const;
    // The ranks of the free decided suit cards with a bomb, the first 7, ascending.
    std::vector<int> exposedBombRanks() const;
    // The free table cards whose type / 2 is the colour (0 red, 1 black), in table order.
    std::vector<NodeCard*> cardsOfColour(int colour) const;

    // Cards that rules take off the table. A taken card leaves `tableCards` at once, so no
    // tap and no other rule reaches it again, while its animation still runs; the cards
    // under it are freed when it leaves (`releaseTaken`), and the removal ends with
    // `endRemoval`. After the last removal of a desk has ended on an empty table, the desk
    // is cleared, once (`checkRemovalsFinished`), whichever rule or move removed the cards.
    TableRemovals::Ticket takeFromTable(NodeCard* card);
    void releaseTaken(NodeCard* card);
    // The card was taken on the desk now on the table and its removal runs.
    bool isTakenNow(const NodeCard* card) const;
    void endRemoval(TableRemovals::Ticket ticket);
    void checkRemovalsFinished();
    TableRemovals removals;
    // Decides the face of a suit card of undecided rank as uncovering does: a rank by the
    // difficulty, a random suit, the level quest's suit or the free bottle's now and then.
    void chooseFreedFace(NodeCard* card, const NodeCard* bottle);

    // The per-move ticks: the rules of CardCounters change the cards' counters at once,
    // then the cards show what changed. A move runs all five in this order; a draw the
    // two-face and cycle ticks, and the bombs and rank steps when the card lands on a
    // pile that was not empty; an undo the two-face tick.
    void tickCycleCards();
    void tickTwoFaceCards();
    void tickObstacles();
    void tickStoneCards();
    void tickBombsAndSteps();
    // The tumbler the played card counts down, nullptr for none. An emptied tumbler has
    // left the table and goes 2 s later.
    NodeCard* tickTumblers(NodeCard* played);
    // Takes the next stock card away and shows it falling; nothing on an empty stock.
    void destroyStockTop();
    // The node is the plain suit card itself, not a stand-in for another kind.
    static bool isPlainSuitNode(const NodeCard* card);
    // The counter rules of this round (a bomb has gone off, ...).
    const CardCounters& cardCounters() const { return counters_; }
    // Streaks, score and hints (come with streaks, undo and hints).
    void playComboSound();
    // Adds the coins to the balance; the rising number over the card comes with streaks.
    void showCoinGain(NodeCard* card, int coins);
    void showHintHand();
    // Resets the idle time; hiding the hand comes with the hints.
    void hideHint();
    // --- Desks and the win ---

    // The table ran empty (the move that emptied it, and 3.5 s after a key card was
    // collected): the next desk is dealt, or the last one starts the win. Each desk is
    // handled once a round, whichever call comes first; with key marks on the desk it
    // waits 2 s for their flights.
    void onDeskCleared();
    // The win: the stock cards fly off one by one, each paying score and coins, then the
    // hand-off. Runs once a round and keeps input locked to the end of the level.
    void flyOffStockCards();
    // The piggy bank's saved-coins popup when it applies, else the level-complete popup.
    void checkPiggyThenWin();
    // Adds the level-complete popup to the parent unless it is there already.
    void showLevelComplete();
    // The win sequence of this round has started ("show_lose" is ignored from then on).
    bool hasWinStarted() const { return winStarted_; }
    // The score a stock card pays at the win: the streak's entry of the level's list, the
    // last entry at or beyond its end, 0 for an empty list.
    static int stockCardScore(int streak);
    // Undo (comes with undo): the open pile holds two cards or more and its top came from
    // the table or the stock.
    bool canUndo() const;
    void undo();
    // The HUD's wild card onto the open pile from a screen point (comes with the boosters).
    void playWildCard(engine::Vec2 worldPoint);
    // Boosters (come with the boosters). applyVideoBooster only releases the input lock.
    float useRemoveThreeBooster();
    float useWildOnTableBooster(float delay);
    float useDiceCardBooster();
    float useColourWildBooster(float delay);
    void applyVideoBooster();
    // Event tokens (come with the event tokens).
    void placeEventTokens();
    void collectCardTokens(NodeCard* card);
    void showQuestCardEffect(NodeCard* card);

    // --- State ---

    float idleTime = 0;
    LayerGameHud* hud = nullptr;
    CardList tableCards;
    int removeThreeLeft = 0;
    int playTimes = 0;
    int deskIndex = 0;
    int keyCount = 0;
    int moves = 0;
    RandomPool randomPool;
    CardList openPile;
    int level = 1;
    CardList stock;
    CardList missedCards;
    int streak = 0;
    LayerGuide* guide = nullptr;
    ItemUndoButton* undoButton = nullptr;
    float difficultyPercent = 0;

    // Seconds of the steps that the timings of a round are made of.
    static constexpr float kFlyInSeconds = 1.5f;
    static constexpr float kDealStepSeconds = 0.18f;
    static constexpr float kSecondPostDealStep = 0.3833f;
    static constexpr float kDrawSeconds = 1.0f / 3;
    static constexpr float kIdleHintSeconds = 5.0f;
    // The wait for the key flights after a desk with key marks is cleared.
    static constexpr float kKeyFlightSeconds = 2.0f;
    // The stock fly-off: card i starts after first + i * step seconds and moves for `move`.
    static constexpr float kFlyOffFirstSeconds = 0.3f;
    static constexpr float kFlyOffStepSeconds = 0.3f;
    static constexpr float kFlyOffMoveSeconds = 0.5f;
    // UI-name entries naming the popups of the win on the parent.
    static constexpr int kPiggyCoinsSavedEntry = 1355;
    static constexpr int kLevelCompleteEntry = 1356;

private:
    // The post-deal steps.
    void turnUpDealtCards();
    void applyStartBoosters();
    // The wobble of the cards that could have been played when the player draws.
    void shakeMissedCards();
    // The table as the obstacle picks see it, in table order.
    ObstaclePicks::Table pickView() const;
    // The number card's last step: it fades out, the stock is laid straight and it goes.
    void endPayout(NodeCard* card);
    // A restart: the cards still leaving the table of the round before go at once.
    void dropTakenCards();
    // The game screen's background shakes within `range` points while a volcano or a magnet
    // works, and settles back in the middle after its last card.
    engine::Node* shakenBackground() const;
    void startBackgroundShake(int range);
    void stopBackgroundShake();
    // Opens input again, unless a bomb went off this round: its loss keeps input locked.
    void unlockInput();
    // Turns a freed or dealt card face up.
    void turnUp(NodeCard* card);
    // The wrong-tap shake.
    void shakeCard(NodeCard* card);
    // A key card freed or tapped: collected, taken off the table after 0.5 s, and 3 s after
    // that the desk is checked.
    void collectKeyCard(NodeCard* card);
    // A drawn card lands on the open pile.
    void landDrawnCard(NodeCard* card);
    // A played card lands on the open pile.
    void landPlayedCard(NodeCard* card, bool streakOneShort);
    // Gives z 60 + size - j to every stock card j and slides the settled ones other than
    // `except` whose x is off to their places in `seconds`.
    void relayStock(const NodeCard* except, float seconds);
    void insertIntoStock(NodeCard* card, std::size_t index);
    bool isOnTable(const NodeCard* card) const;
    bool isSettledInStock(const NodeCard* card) const;
    // Marks a stock card as resting, tappable, at the place of its index.
    void settleInStock(NodeCard* card);
    // The free card of a type or with a counter that the card guides point at.
    NodeCard* firstFreeCard(bool (*wanted)(const CardData&)) const;
    void showOutOfStockButtons(bool show);
    // The step after a cleared desk (and its wait): the next desk, or the win.
    void advanceDesk();

    // The counters: the events of a tick shown on the cards.
    void showCounterEvents(CounterTableView& view, const CardCounters::Events& events);
    // The effect that flies from a cycle card to the stock, where `eaten` (when any) falls.
    void flyToStock(NodeCard* cycleCard, engine::RefPtr<NodeCard> eaten);
    void playStockCardLost(const engine::RefPtr<NodeCard>& card);
    // A flake flies from the snowflake card to the card it froze.
    void flyFlake(NodeCard* snowflake, NodeCard* frozen, int flake);
    // Target j of n flies off the table; the cards under it are freed 1.5 s after it
    // starts, while its desk is still the one on the table.
    void blowOffCard(NodeCard* card, int j, int n);
    // A bomb went off: the first of the round locks input and loses the round 1 s later.
    void explode(bool firstOfRound);
    // The open-pile top is spent on `card`: `step` runs at once, `followUp` when the top
    // has flown onto the card, and then an emptied pile is refilled from the stock.
    void hitWithOpenCard(NodeCard* card, const char* sound, bool bomb,
                         const std::function<void()>& step, const std::function<void()>& followUp);
    // True while the desk counted `desk` when it was dealt is the one on the table.
    bool isDeskStill(int desk) const { return dealtDesks_ == desk; }

    CardCounters counters_;
    // Counts the desks dealt, so a delayed step knows whether its desk is gone.
    int dealtDesks_ = 0;

    // The deal sound while it plays (-1 none).
    int dealSound_ = -1;
    // Cards drawn from the stock that have not landed on the open pile yet.
    CardList drawing_;
    // Type codes already reported as no kind, so each is logged once per level.
    std::set<std::string> reportedKinds_;
    // The cards taken off the table whose removal runs, with their tickets.
    std::vector<std::pair<engine::RefPtr<NodeCard>, TableRemovals::Ticket>> taken_;
    // Removals of number cards paying out, by card.
    std::vector<std::pair<engine::RefPtr<NodeCard>, TableRemovals::Ticket>> payoutTickets_;
    // The magnet's sound while it pulls (-1 none).
    int magnetSound_ = -1;
    // The desk whose emptying was handled last in this round (-1 none yet).
    int clearedDesk_ = -1;
    bool winStarted_ = false;
};
