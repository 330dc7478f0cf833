#include "cardgame/CounterTableView.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/NodeCard.h"
#include "cardgame/NodeNormalCard.h"
#include "engine/platform/Random48.h"

#include <algorithm>

CounterTableView::CounterTableView(LayerCardTable& table) : table_(table) {}

int CounterTableView::keyOf(NodeCard* card) {
    const auto it = std::find_if(known_.begin(), known_.end(),
                                 [card](const auto& known) { return known.get() == card; });
    if (it != known_.end()) {
        return static_cast<int>(it - known_.begin());
    }
    known_.emplace_back(card);
    return static_cast<int>(known_.size() - 1);
}

std::vector<CounterCard> CounterTableView::cards() {
    std::vector<CounterCard> out;
    out.reserve(table_.tableCards.size());
    for (const auto& held : table_.tableCards) {
        NodeCard* card = held.get();
        CounterCard c;
        c.model = &card->model;
        c.coverIds = &card->coverIds;
        c.cycleStart = &card->cycleStart;
        c.secondFace = &card->showingSecondFace;
        c.kind = CardCounters::classOf(card->model, LayerCardTable::isPlainSuitNode(card));
        c.key = keyOf(card);
        out.push_back(c);
    }
    return out;
}

NodeCard* CounterTableView::card(int key) const {
    if (key < 0 || static_cast<std::size_t>(key) >= known_.size()) {
        return nullptr;
    }
    return known_[static_cast<std::size_t>(key)].get();
}

void CounterTableView::removeFromTable(int key) {
    if (NodeCard* c = card(key)) {
        table_.removeFromTable(c);
    }
}

void CounterTableView::takeOffTable(int key) {
    if (NodeCard* c = card(key)) {
        std::erase_if(table_.tableCards, [c](const auto& held) { return held.get() == c; });
    }
}

bool CounterTableView::takeStockTop() {
    if (table_.stock.empty()) {
        return false;
    }
    takenStock_.push_back(table_.stock.front());
    table_.stock.erase(table_.stock.begin());
    return true;
}

long CounterTableView::random() {
    return engine::Random48::next();
}

engine::RefPtr<NodeCard> CounterTableView::nextTakenStockCard() {
    if (handedOut_ >= takenStock_.size()) {
        return {};
    }
    return takenStock_[handedOut_++];
}
