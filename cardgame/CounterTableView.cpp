/*
 * Lets the counter rules work on the play layer without knowing its nodes. cards() lists the table
 * and gives each card a key, its index in known_; that list only grows and holds references, so a
 * key still finds its node after the card has left the table. Stock cards the rules take wait in
 * takenStock_, and nextTakenStockCard hands them out in the same order, so the events must be
 * shown in the order they were made.
 */
#include "cardgame/CounterTableView.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LevelData.h"
#include "cardgame/NodeCard.h"
#include "cardgame/NodeNormalCard.h"
#include "engine/platform/Random48.h"
#include "ui/ItemStarBar.h"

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
        // These are addresses inside the live node, so the rules read the card's own counters and
        // not a copy of them.
        c.model = &card->model;
        c.coverIds = &card->coverIds;
        c.cycleStart = &card->cycleStart;
        c.secondFace = &card->showingSecondFace;
        c.kind = classOf(card);
        c.key = keyOf(card);
        out.push_back(c);
    }
    return out;
}

CounterClass CounterTableView::classOf(const NodeCard* card) const {
    const CardData& m = card->model;
    const CounterClass kind = CardCounters::classOf(m, LayerCardTable::isPlainSuitNode(card));
    if ((kind != CounterClass::RedTumbler && kind != CounterClass::BlackTumbler) ||
        m.type == CardCounters::kRedTumblerType || m.type == CardCounters::kBlackTumblerType) {
        return kind;
    }
    // A tumbler without its class's type word: its colour is that of the count its desk
    // record was dealt with, not of the count left.
    const int count = LevelData::deskCardCount(table_.deskIndex);
    for (int i = 0; i < count; ++i) {
        const CardData* dealt = LevelData::deskCard(table_.deskIndex, i);
        if (dealt != nullptr && dealt->id == m.id && dealt->tumbler > 0) {
            // The parity of the dealt count decides: a card dealt with 3 stays black when 2 are
            // left, although 2 by itself would read as red.
            return dealt->tumbler % 2 == 1 ? CounterClass::BlackTumbler : CounterClass::RedTumbler;
        }
    }
    return kind;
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
        // Unlike removeFromTable, this neither frees the cards underneath nor checks the desk, so
        // the caller still has to see to both.
        std::erase_if(table_.tableCards, [c](const auto& held) { return held.get() == c; });
        ItemStarBar::tableLeft = static_cast<int>(table_.tableCards.size());
    }
}

bool CounterTableView::isOnTable(int key) const {
    const NodeCard* c = card(key);
    return c != nullptr && std::any_of(table_.tableCards.begin(), table_.tableCards.end(),
                                       [c](const auto& held) { return held.get() == c; });
}

bool CounterTableView::takeStockTop() {
    if (table_.stock.empty()) {
        return false;
    }
    // The reference keeps the card alive once the stock has let go of it.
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
