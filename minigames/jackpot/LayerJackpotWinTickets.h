#pragma once

#include "engine/nodes/Layer.h"

#include <string>

// The jackpot panel of the level-complete popup: its bar fills in 2 s from the tickets
// before this level's one to the tickets now, and its badge shows the free drops. The
// level-complete popup pays the ticket before it creates the panel.
class LayerJackpotWinTickets : public engine::Layer {
public:
    static LayerJackpotWinTickets* create();
    bool init() override;
    void update(float dt) override;

    // Seconds after the panel at place k (from 0) is added until five tickets are turned
    // into a free drop.
    static float conversionDelay(int place);

    // "n/5" as the progress label shows it.
    std::string progressText() const;
    // The bar, 0 to 100.
    float percent() const;
    // The marker's x on its 222-px track.
    float markerX() const { return percent() / 100.0f * kTrackLength; }
    bool badgeVisible() const { return freeDrops_ >= 1; }
    int badgeCount() const { return freeDrops_; }
    bool isFilling() const { return filling_; }

    static constexpr float kTrackLength = 222.0f;

private:
    int tickets_ = 0; // T: the tickets, this level's included
    float progress_ = 0.0f;
    int freeDrops_ = 0;
    bool filling_ = false;
};
