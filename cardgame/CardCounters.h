#pragma once

#include "cardgame/CardData.h"

#include <vector>

// The card classes whose own counters the rules tell apart. A bomb, a stone counter and a
// rank step belong to the plain suit card, a cloud to the cloud card, a tumbler count to
// the two tumblers (whose colour is their class, not the parity of the count left); such a
// counter on a card of another class is ignored.
enum class CounterClass { Plain, Cloud, RedTumbler, BlackTumbler, Other };

// One table card as the counter rules see it: references into the card's own play state.
struct CounterCard {
    CardData* model = nullptr;
    std::vector<int>* coverIds = nullptr; // empty: the card is free
    int* cycleStart = nullptr;            // the value a cycle counter restarts at
    bool* secondFace = nullptr;           // a two-face card shows its second code
    CounterClass kind = CounterClass::Other;
    int key = 0;        // the table's handle of the card, passed back in calls and events
    bool taken = false; // left the table during the tick that walks it

    bool isFree() const { return coverIds == nullptr || coverIds->empty(); }
};

// What a tick did to a card, for the card nodes to show. Every change of state has been
// made when the event is reported.
struct CounterEvent {
    enum Kind {
        CycleTicked,    // key: the card; index 1 when the counter ran out and restarted
        StockEaten,     // key: the cycle card; index 1 when a stock card was taken
        TwoFaceFlipped, // key: the card, now showing the face of *secondFace
        SandglassTicked,
        SnowflakeTicked, // index 1 when it has just reached 0
        Frozen,          // key: the frozen card; index: the flake (0, 1); from: the snowflake
        CloudTicked,
        CloudCleared, // key: the cloud, off the table; count: the targets that follow
        CloudBlown,   // key: target j = index of count; from: the cloud; taken off the table
        StoneTicked,  // index 1 when the card has just turned to stone
        BombTicked,   // index 1 when it exploded; count 1 for the first explosion of the round
        RankStepped,
        TumblerTicked, // key: the tumbler; index 1 when it emptied and left the table
    };
    Kind kind;
    int key = 0;
    int index = 0;
    int count = 0;
    int from = -1;
};

// What the counter rules need of the table they tick. The play layer answers with its
// cards; the tests with plain records.
class CounterTable {
public:
    virtual ~CounterTable() = default;
    // The cards on the table now, in table order. Each tick walks the list it got at its
    // start, so a card that leaves meanwhile makes no other card be skipped.
    virtual std::vector<CounterCard> cards() = 0;
    // The card leaves the table and the cards under it are freed at once.
    virtual void removeFromTable(int key) = 0;
    // The card leaves the table; the cards under it stay covered until it has flown off.
    virtual void takeOffTable(int key) = 0;
    // False once the card has left the table, also when a removal took it along (a freed
    // card that is collected at once).
    virtual bool isOnTable(int key) const = 0;
    // Takes the next stock card away; false when the stock is empty.
    virtual bool takeStockTop() = 0;
    // The next number of the 48-bit generator (lrand48).
    virtual long random() = 0;
};

// The rules of the counters that change by themselves as the player moves: which cards
// tick at a move, a draw and an undo, in which order, and what happens when a counter runs
// out. Pure state: the play layer shows the events with its card nodes afterwards.
class CardCounters {
public:
    using Events = std::vector<CounterEvent>;

    static constexpr int kCloudType = 26;
    static constexpr int kBlackTumblerType = 90001;
    static constexpr int kRedTumblerType = 90002;
    static constexpr int kStoneHits = 2;
    static constexpr std::size_t kCloudTargets = 4;
    static constexpr std::size_t kFrozenCards = 2;

    // A new round: the next explosion is the first again.
    void startRound();
    // True once a bomb has gone off in this round.
    bool hasExploded() const { return exploded_; }

    // The moments that tick. A move: the played card has left the table already.
    Events afterMove(CounterTable& table);
    // A draw other than the first of the level, before the drawn card lands.
    Events afterDraw(CounterTable& table);
    // The drawn card lands; nothing ticks when the open pile was empty.
    Events afterDrawLanded(CounterTable& table, bool pileWasEmpty);
    Events afterUndo(CounterTable& table);

    // The five ticks, each over the table as it stands at its start.
    Events tickCycleCards(CounterTable& table);
    Events tickTwoFaceCards(CounterTable& table);
    Events tickObstacles(CounterTable& table);
    Events tickStoneCards(CounterTable& table);
    Events tickBombsAndSteps(CounterTable& table);
    // The first free tumbler of the played card's colour counts down; its key, or -1 when
    // none (and for played cards that are not of a suit). An emptied tumbler leaves the
    // table.
    int tickTumblers(CounterTable& table, int playedType, Events& events);

    // The per-card steps. Each answers whether the counter changed (or, where said, what
    // it reached) and leaves the record alone when it did not apply.
    static bool tickSandglass(CardData& card);
    // True when the counter has just gone from 1 to 0.
    static bool tickSnowflake(CardData& card);
    // True when the counter has just run out and restarted from `cycleStart`. The first
    // value is taken as the start when none is known yet.
    static bool tickCycle(CardData& card, int& cycleStart);
    // Rank and suit take the other code; false with fewer than two codes.
    static bool flipTwoFace(CardData& card, bool& secondFace);
    // True when the bomb has just gone off.
    static bool tickBomb(CardData& card);
    // True when the card has just turned to stone (two hits to go).
    static bool tickStone(CardData& card);
    // Step 2 lowers the rank by one, any other step v raises it by v; Kings and Aces wrap.
    // Only a real rank 0..12 steps.
    static bool stepRank(CardData& card);
    // True when the cloud has just reached 0.
    static bool tickCloud(CardData& card);
    // True when the tumbler has just emptied.
    static bool tickTumbler(CardData& card);
    // The hits of an open card: one stone hit fewer, the ice gone, the cycle counter gone.
    static bool hitStone(CardData& card);
    static bool removeIce(CardData& card);
    static bool clearCycle(CardData& card, int& cycleStart);

    // The class of a card for the counters, from its record and whether its node is the
    // plain suit card.
    static CounterClass classOf(const CardData& card, bool plainNode);
    // 0 red (suits 0 and 1), 1 black (suits 2 and 3), -1 for a type that is not a suit.
    static int colourOf(int type);

private:
    void freezeAround(CounterTable& table, std::vector<CounterCard>& cards,
                      const CounterCard& snowflake, Events& events);
    void removeCloud(CounterTable& table, std::vector<CounterCard>& cards, CounterCard& cloud,
                     Events& events);
    static void append(Events& to, Events&& from);

    bool exploded_ = false;
};
