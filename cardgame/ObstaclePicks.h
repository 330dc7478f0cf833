#pragma once

#include "cardgame/CardData.h"

#include <cstddef>
#include <vector>

// Which table cards the special cards and obstacles pick, as pure choices over the table
// seen in table order. Each answer is a list of indexes into that view.
class ObstaclePicks {
public:
    // One table card: its record and how many cards still lie on it.
    struct Seen {
        const CardData* card = nullptr;
        std::size_t coveredBy = 0;
        bool free() const { return coveredBy == 0; }
    };
    using Table = std::vector<Seen>;
    using Picks = std::vector<std::size_t>;

    static constexpr std::size_t kBlastTargets = 4;
    static constexpr int kRed = 0;
    static constexpr int kBlack = 1;

    // A suit card of an ordinary (or undecided) rank without any counter (a cycle counter
    // and the hidden flag do not count): the only cards the woodpecker pecks. The timer
    // also passes over cycle and hidden cards.
    static bool isPlain(const CardData& card);

    // The volcano's (and the cloud's) targets: the free cards, then those covered by exactly
    // one card, in table order, at most four.
    static Picks blastTargets(const Table& table);
    // The free cards of a colour (a magnet's pull): type / 2 is the colour.
    static Picks ofColour(const Table& table, int colour);
    // The first free card of a type, or -1.
    static int firstFreeOfType(const Table& table, int type);
    // The first free plain card (the woodpecker's target), or -1.
    static int woodpeckerTarget(const Table& table);
    // The free plain cards of a decided rank, shuffled (the timer's candidates).
    static Picks timerCandidates(const Table& table);
    // The free suit cards of a decided rank, any rank included, shuffled (the bottle's
    // knock-offs).
    static Picks bottleTargets(const Table& table);
    // A hidden card takes the open card's face only from a suit card of a real rank.
    static bool canRevealFrom(const CardData* top);

    // The shuffle of the candidate lists: each card, as it is found, goes in at index
    // lrand48() mod max(1, size so far). It decides which candidates come first, so it is
    // kept exactly as it is.
    static void insertAtRandom(Picks& list, std::size_t index);
};
