/*
 * Counts down the counters that cards carry as the player moves, draws or undoes, and returns what
 * happened as a list of events. Each after... method runs a fixed chain of table-wide ticks, and
 * each tick asks the table for its cards anew, so it sees what the ticks before it changed. A tick
 * picks the cards concerned and hands their records to the static per-card steps, which write
 * through the pointers in CounterCard. The one thing kept between calls is whether a bomb has
 * exploded, which startRound() must clear for every new round.
 */
#include "cardgame/CardCounters.h"

#include <algorithm>

namespace {

constexpr int kRanks = 13;
constexpr int kRankStepDown = 2;

bool isSuit(int type) {
    return type >= 0 && type <= 3;
}

bool isRank(int rank) {
    return rank >= 0 && rank < kRanks;
}

// Reads the flag in the record, not the table, so whoever removes cards during a walk has to keep
// the flags up to date, as removeCloud() does.
bool onTable(const CounterCard& card) {
    return !card.taken;
}

} // namespace

void CardCounters::startRound() {
    exploded_ = false;
}

void CardCounters::append(Events& to, Events&& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// The order matters. A card uncovered when tickObstacles() clears a cloud still ticks its stone,
// bomb and rank step in this move, but its cycle counter has missed its turn. A two-face card
// flips before its rank step, so the step applies to the new face.
CardCounters::Events CardCounters::afterMove(CounterTable& table) {
    Events events = tickCycleCards(table);
    append(events, tickTwoFaceCards(table));
    append(events, tickObstacles(table));
    append(events, tickStoneCards(table));
    append(events, tickBombsAndSteps(table));
    return events;
}

CardCounters::Events CardCounters::afterDraw(CounterTable& table) {
    Events events = tickTwoFaceCards(table);
    append(events, tickCycleCards(table));
    return events;
}

CardCounters::Events CardCounters::afterDrawLanded(CounterTable& table, bool pileWasEmpty) {
    return pileWasEmpty ? Events{} : tickBombsAndSteps(table);
}

// Flipping swaps between two codes, so one more flip brings back the face shown before the last
// move or draw. The other counters are not touched here.
CardCounters::Events CardCounters::afterUndo(CounterTable& table) {
    return tickTwoFaceCards(table);
}

CardCounters::Events CardCounters::tickCycleCards(CounterTable& table) {
    Events events;
    for (CounterCard& card : table.cards()) {
        if (card.model->cycle < 1 || !card.isFree()) {
            continue;
        }
        const bool restarted = tickCycle(*card.model, *card.cycleStart);
        events.push_back({CounterEvent::CycleTicked, card.key, restarted ? 1 : 0});
        if (restarted) {
            // Reported even when the stock was empty, then with index 0, so a restarted
            // CycleTicked is always followed by a StockEaten for the same card.
            events.push_back({CounterEvent::StockEaten, card.key, table.takeStockTop() ? 1 : 0});
        }
    }
    return events;
}

CardCounters::Events CardCounters::tickTwoFaceCards(CounterTable& table) {
    Events events;
    for (CounterCard& card : table.cards()) {
        // A two-face card is a plain suit card; codes on any other kind would turn it into
        // a suit card.
        if (card.kind == CounterClass::Plain && flipTwoFace(*card.model, *card.secondFace)) {
            events.push_back({CounterEvent::TwoFaceFlipped, card.key});
        }
    }
    return events;
}

CardCounters::Events CardCounters::tickObstacles(CounterTable& table) {
    Events events;
    // Kept in a local list because freezeAround() and removeCloud() take pointers into it and set
    // `taken` on its records; it must not grow or shrink during the walk.
    std::vector<CounterCard> cards = table.cards();
    for (CounterCard& card : cards) {
        if (!onTable(card)) {
            continue; // blown off by a cloud earlier in this walk
        }
        CardData& m = *card.model;
        if (m.sandglass >= 1 && card.isFree() && tickSandglass(m)) {
            events.push_back({CounterEvent::SandglassTicked, card.key});
        }
        // Unlike the sandglass and the cloud, a snowflake also ticks while its card is covered.
        if (m.snowflake >= 1) {
            const bool melted = tickSnowflake(m);
            events.push_back({CounterEvent::SnowflakeTicked, card.key, melted ? 1 : 0});
            if (melted) {
                freezeAround(table, cards, card, events);
            }
        }
        if (card.kind == CounterClass::Cloud && m.cloud >= 1 && card.isFree()) {
            const bool cleared = tickCloud(m);
            events.push_back({CounterEvent::CloudTicked, card.key});
            if (cleared) {
                removeCloud(table, cards, card, events);
            }
        }
    }
    return events;
}

void CardCounters::freezeAround(CounterTable& table, std::vector<CounterCard>& cards,
                                const CounterCard& snowflake, Events& events) {
    // Shuffled while collected: each candidate goes in at a random place of the list.
    std::vector<CounterCard*> candidates;
    for (CounterCard& card : cards) {
        const CardData& m = *card.model;
        // Leaves out cards of undecided rank (-1) and cards that already carry ice.
        if (onTable(card) && card.isFree() && isSuit(m.type) && m.rank >= 0 && m.ice == 0) {
            // At least 1, so that the remainder below never divides by zero while the list is
            // empty. One random number is drawn per candidate, the first included, so changing the
            // filter above shifts all later draws.
            const long size = static_cast<long>(std::max<std::size_t>(candidates.size(), 1));
            const auto at = static_cast<std::ptrdiff_t>(table.random() % size);
            candidates.insert(
                candidates.begin() +
                    std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(candidates.size())),
                &card);
        }
    }
    for (std::size_t i = 0; i < kFrozenCards && i < candidates.size(); ++i) {
        candidates[i]->model->ice = 1;
        events.push_back(
            {CounterEvent::Frozen, candidates[i]->key, static_cast<int>(i), 0, snowflake.key});
    }
}

void CardCounters::removeCloud(CounterTable& table, std::vector<CounterCard>& cards,
                               CounterCard& cloud, Events& events) {
    cloud.taken = true;
    table.removeFromTable(cloud.key);
    // The cards it freed may have been collected at once; those are no targets.
    for (CounterCard& card : cards) {
        // The flag only ever goes from false to true. Cards collected along with the cloud get no
        // event from this method.
        card.taken = card.taken || !table.isOnTable(card.key);
    }

    // The free cards first, then those under exactly one card, both in table order.
    std::vector<CounterCard*> targets;
    for (CounterCard& card : cards) {
        if (targets.size() < kCloudTargets && onTable(card) && card.isFree()) {
            targets.push_back(&card);
        }
    }
    // No card can be picked twice, since the first pass takes cards with no cover and this one
    // those with exactly one. With three free cards, only the first singly covered card is added
    // to reach four.
    for (CounterCard& card : cards) {
        if (targets.size() < kCloudTargets && onTable(card) && card.coverIds != nullptr &&
            card.coverIds->size() == 1) {
            targets.push_back(&card);
        }
    }
    const int n = static_cast<int>(targets.size());
    events.push_back({CounterEvent::CloudCleared, cloud.key, 0, n});
    for (int j = 0; j < n; ++j) {
        CounterCard& target = *targets[static_cast<std::size_t>(j)];
        // Makes the walk in tickObstacles() pass over this card, and keeps a second cloud cleared
        // in the same walk from choosing it again.
        target.taken = true;
        table.takeOffTable(target.key);
        events.push_back({CounterEvent::CloudBlown, target.key, j, n, cloud.key});
    }
}

CardCounters::Events CardCounters::tickStoneCards(CounterTable& table) {
    Events events;
    for (CounterCard& card : table.cards()) {
        if (card.kind == CounterClass::Plain && card.isFree() && card.model->stoneTicks >= 1) {
            const bool turned = tickStone(*card.model);
            events.push_back({CounterEvent::StoneTicked, card.key, turned ? 1 : 0});
        }
    }
    return events;
}

CardCounters::Events CardCounters::tickBombsAndSteps(CounterTable& table) {
    Events events;
    for (CounterCard& card : table.cards()) {
        if (card.kind != CounterClass::Plain || !card.isFree()) {
            continue;
        }
        CardData& m = *card.model;
        if (m.bomb >= 1) {
            const bool exploded = tickBomb(m);
            // If two bombs go off in the same tick, the first in table order reports count 1 and
            // the second count 0.
            const bool first = exploded && !exploded_;
            exploded_ = exploded_ || exploded;
            events.push_back({CounterEvent::BombTicked, card.key, exploded ? 1 : 0, first ? 1 : 0});
        }
        if (m.rankStep != 0 && stepRank(m)) {
            events.push_back({CounterEvent::RankStepped, card.key});
        }
    }
    return events;
}

// At most one tumbler ticks per call. None of the after... methods calls this, so the caller has
// to, and the event is added to the caller's list.
int CardCounters::tickTumblers(CounterTable& table, int playedType, Events& events) {
    const int colour = colourOf(playedType);
    if (colour < 0) {
        return -1;
    }
    const CounterClass wanted = colour == 0 ? CounterClass::RedTumbler : CounterClass::BlackTumbler;
    for (CounterCard& card : table.cards()) {
        if (card.kind == wanted && card.isFree() && card.model->tumbler >= 1) {
            const bool emptied = tickTumbler(*card.model);
            if (emptied) {
                table.removeFromTable(card.key);
            }
            events.push_back({CounterEvent::TumblerTicked, card.key, emptied ? 1 : 0});
            return card.key;
        }
    }
    return -1;
}

// --- per-card steps ----------------------------------------------------------------------

bool CardCounters::tickSandglass(CardData& card) {
    if (card.sandglass < 1) {
        return false;
    }
    --card.sandglass;
    return true;
}

bool CardCounters::tickSnowflake(CardData& card) {
    if (card.snowflake < 1) {
        return false;
    }
    return --card.snowflake == 0;
}

bool CardCounters::tickCycle(CardData& card, int& cycleStart) {
    if (card.cycle < 1) {
        return false;
    }
    // Must run before the countdown, or the start would be one too low. A counter first seen at 3
    // goes 2, 1 and then back to 3, and that third call returns true.
    if (cycleStart < 1) {
        cycleStart = card.cycle;
    }
    if (--card.cycle != 0) {
        return false;
    }
    card.cycle = cycleStart;
    return true;
}

bool CardCounters::flipTwoFace(CardData& card, bool& secondFace) {
    if (card.faceCodes.size() < 2) {
        return false;
    }
    // Code 30 gives rank 4 and suit 2. The rank is overwritten, so earlier rank steps are lost
    // with each flip.
    const int code = secondFace ? card.faceCodes[0] : card.faceCodes[1];
    card.rank = code % kRanks;
    card.type = code / kRanks;
    secondFace = !secondFace;
    return true;
}

bool CardCounters::tickBomb(CardData& card) {
    if (card.bomb < 1) {
        return false;
    }
    return --card.bomb == 0;
}

bool CardCounters::tickStone(CardData& card) {
    if (card.stoneTicks < 1) {
        return false;
    }
    if (--card.stoneTicks != 0) {
        return false;
    }
    // stoneTicks stays at 0 from here on, so the guard above keeps the hits from being refilled.
    card.stoneHits = kStoneHits;
    return true;
}

bool CardCounters::stepRank(CardData& card) {
    if (card.rankStep == 0 || !isRank(card.rank)) {
        return false;
    }
    if (card.rankStep == kRankStepDown) {
        // Adding 12 instead of subtracting 1 keeps the value from going negative: an Ace (0)
        // becomes a King (12).
        card.rank = (card.rank + kRanks - 1) % kRanks;
    } else {
        // The second remainder handles negative steps: rank 0 with step -1 gives -1, then 12.
        card.rank = ((card.rank + card.rankStep) % kRanks + kRanks) % kRanks;
    }
    return true;
}

bool CardCounters::tickCloud(CardData& card) {
    if (card.cloud < 1) {
        return false;
    }
    return --card.cloud == 0;
}

bool CardCounters::tickTumbler(CardData& card) {
    if (card.tumbler < 1) {
        return false;
    }
    return --card.tumbler == 0;
}

bool CardCounters::hitStone(CardData& card) {
    if (card.stoneHits < 1) {
        return false;
    }
    --card.stoneHits;
    return true;
}

bool CardCounters::removeIce(CardData& card) {
    if (card.ice < 1) {
        return false;
    }
    card.ice = 0;
    return true;
}

bool CardCounters::clearCycle(CardData& card, int& cycleStart) {
    if (card.cycle < 1) {
        return false;
    }
    card.cycle = 0;
    // The start is forgotten as well; otherwise a counter set later would restart from the old
    // value.
    cycleStart = 0;
    return true;
}

CounterClass CardCounters::classOf(const CardData& card, bool plainNode) {
    // The type is tested before the count because the count's parity changes with every tick: type
    // 90002 with 3 left is still red. Only a tumbler without such a type goes by parity, 3 being
    // black and 2 red.
    if (card.type == kBlackTumblerType) {
        return CounterClass::BlackTumbler;
    }
    if (card.type == kRedTumblerType) {
        return CounterClass::RedTumbler;
    }
    if (card.tumbler > 0) {
        // A tumbler that does not carry its class's type: the colour by its count.
        return card.tumbler % 2 == 1 ? CounterClass::BlackTumbler : CounterClass::RedTumbler;
    }
    if (card.type == kCloudType) {
        return CounterClass::Cloud;
    }
    return plainNode ? CounterClass::Plain : CounterClass::Other;
}

int CardCounters::colourOf(int type) {
    // The suit test has to come first, as -1 / 2 is 0 in C++ and would pass for red.
    return isSuit(type) ? type / 2 : -1;
}
