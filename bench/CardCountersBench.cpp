// The rule work of one move must stay far below a frame: on a table of 40 cards that carry
// every counter kind (bombs, rank steps, sandglasses, snowflakes, a cloud, stone counters,
// cycle counters, two-face cards and tumblers), the five ticks of a move and the tumbler
// should take well under 50 µs, animations left out. Each run starts from the same table;
// copying it back is timed too, so the figure is an upper bound.

#include "cardgame/CardCounters.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCards = 40;
constexpr int kColumns = 10;

struct Card {
    CardData model;
    std::vector<int> covers;
    int cycleStart = 0;
    bool secondFace = false;
    CounterClass kind = CounterClass::Plain;
    bool onTable = true;
};

// Four rows of ten; each card of the three back rows lies under two cards of the row in
// front. Every card carries counters, so every tick has work on every walk.
std::vector<Card> makeTable() {
    std::vector<Card> cards(kCards);
    for (int i = 0; i < kCards; ++i) {
        Card& c = cards[static_cast<std::size_t>(i)];
        CardData& m = c.model;
        m.id = i + 1;
        m.rank = i % 13;
        m.type = i % 4;
        const int row = i / kColumns;
        if (row < 3) {
            c.covers = {m.id + kColumns};
            if (i % kColumns < kColumns - 1) {
                c.covers.push_back(m.id + kColumns + 1);
            }
        }
        switch (i % 9) {
        case 0:
            m.bomb = 50;
            break;
        case 1:
            m.rankStep = 1 + i % 2;
            break;
        case 2:
            m.sandglass = 50;
            break;
        case 3:
            m.snowflake = i == 30 ? 1 : 50; // one of them melts and freezes two cards
            break;
        case 4:
            m.stoneTicks = 50;
            break;
        case 5:
            m.cycle = 3;
            break;
        case 6:
            m.faceCodes = {i, 51 - i};
            break;
        case 7:
            m.tumbler = 50;
            c.kind = m.tumbler % 2 == 1 ? CounterClass::BlackTumbler : CounterClass::RedTumbler;
            break;
        default:
            m.ice = 0;
            break;
        }
    }
    // A free cloud about to clear: it takes four cards off the table.
    Card& cloud = cards[35];
    cloud.model.type = 26;
    cloud.model.cloud = 1;
    cloud.kind = CounterClass::Cloud;
    return cards;
}

class BenchTable : public CounterTable {
public:
    explicit BenchTable(std::vector<Card>& cards) : cards_(cards) {}

    std::vector<CounterCard> cards() override {
        std::vector<CounterCard> out;
        out.reserve(cards_.size());
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            Card& c = cards_[i];
            if (c.onTable) {
                out.push_back({&c.model, &c.covers, &c.cycleStart, &c.secondFace, c.kind,
                               static_cast<int>(i)});
            }
        }
        return out;
    }
    void removeFromTable(int key) override {
        Card& gone = cards_[static_cast<std::size_t>(key)];
        gone.onTable = false;
        for (Card& c : cards_) {
            std::erase(c.covers, gone.model.id);
        }
    }
    void takeOffTable(int key) override { cards_[static_cast<std::size_t>(key)].onTable = false; }
    bool isOnTable(int key) const override { return cards_[static_cast<std::size_t>(key)].onTable; }
    bool takeStockTop() override { return true; }
    long random() override { return next_ = (next_ * 1103515245 + 12345) & 0x7fffffff; }

private:
    std::vector<Card>& cards_;
    long next_ = 7;
};

void BM_OneMoveWithEveryCounterKind(benchmark::State& state) {
    const std::vector<Card> start = makeTable();
    std::vector<Card> cards = start;
    CardCounters counters;
    std::size_t events = 0;
    for (auto _ : state) {
        cards = start;
        BenchTable table(cards);
        CardCounters::Events done = counters.afterMove(table);
        counters.tickTumblers(table, 0, done);
        events = done.size();
        benchmark::DoNotOptimize(done.data());
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_OneMoveWithEveryCounterKind)->Unit(benchmark::kMicrosecond);

} // namespace
