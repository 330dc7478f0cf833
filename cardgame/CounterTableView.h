#pragma once

#include "cardgame/CardCounters.h"
#include "engine/base/RefPtr.h"

#include <vector>

class LayerCardTable;
class NodeCard;

// The play layer's cards as the counter rules see them, for the length of one tick. A key
// is a card's place in the view, stable while the view lives, so that the events of the
// tick find their nodes after the cards have left the table.
class CounterTableView : public CounterTable {
public:
    explicit CounterTableView(LayerCardTable& table);

    std::vector<CounterCard> cards() override;
    void removeFromTable(int key) override;
    void takeOffTable(int key) override;
    bool isOnTable(int key) const override;
    bool takeStockTop() override;
    long random() override;

    // The node of a key; nullptr for a key the view never gave.
    NodeCard* card(int key) const;
    // Takes the oldest stock card taken by this tick that has not been handed out yet;
    // nullptr when none is left.
    engine::RefPtr<NodeCard> nextTakenStockCard();

private:
    int keyOf(NodeCard* card);
    CounterClass classOf(const NodeCard* card) const;

    LayerCardTable& table_;
    std::vector<engine::RefPtr<NodeCard>> known_;
    std::vector<engine::RefPtr<NodeCard>> takenStock_;
    std::size_t handedOut_ = 0;
};
