/*
 * Animates a ticket that is already paid: init takes a snapshot of the balances, update moves
 * progress_ from 0 to 1, and the label and the bar are computed from the two together.
 */
#include "minigames/jackpot/LayerJackpotWinTickets.h"

#include "engine/base/Create.h"
#include "minigames/jackpot/LayerJackpotBoard.h"

LayerJackpotWinTickets* LayerJackpotWinTickets::create() {
    return engine::create<LayerJackpotWinTickets>();
}

bool LayerJackpotWinTickets::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    tickets_ = LayerJackpotBoard::tickets();
    freeDrops_ = LayerJackpotBoard::freeDrops();
    progress_ = 0.0f;
    filling_ = true;
    scheduleUpdate();
    return true;
}

void LayerJackpotWinTickets::update(float dt) {
    progress_ += dt * 0.5f;
    if (progress_ >= 1.0f) {
        progress_ = 1.0f;
        filling_ = false;
        unscheduleUpdate();
    }
    freeDrops_ = LayerJackpotBoard::freeDrops();
}

float LayerJackpotWinTickets::conversionDelay(int place) {
    // Place 0 waits about 1.88 s, and each further place 0.2 s more.
    return static_cast<float>(place + 1) * 0.2f + 0.78333336f + 0.9f;
}

std::string LayerJackpotWinTickets::progressText() const {
    // The cast holds the old count until the bar is full: with 3 tickets the label reads 2/5, then
    // 3/5 once progress_ reaches 1.
    return std::to_string(tickets_ + static_cast<int>(progress_) - 1) + "/5";
}

float LayerJackpotWinTickets::percent() const {
    return (progress_ + static_cast<float>(tickets_) - 1.0f) / 5.0f * 100.0f;
}
