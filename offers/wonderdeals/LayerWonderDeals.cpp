/*
 * Keeps the deals' bought flags and the last show time in one saved record, with the run's end
 * held apart in endTime. Each change loads the whole record, alters its own fields and saves it
 * all, so the other fields survive. wantsAutoShow only reads; the pause starts once markAutoShown
 * has been called.
 */
#include "offers/wonderdeals/LayerWonderDeals.h"

#include "cardgame/LevelData.h"
#include "engine/base/Log.h"
#include "offers/SavedConfig.h"
#include "services/GameClock.h"

OfferEndTime LayerWonderDeals::endTime(LayerWonderDeals::kEndTimeKey, LayerWonderDeals::kWindow);

int LayerWonderDeals::secondsLeft() {
    return endTime.secondsLeft();
}

void LayerWonderDeals::setEndTime(int64_t end) {
    endTime.set(end);
}

std::vector<int> LayerWonderDeals::load() {
    return SavedConfig::load(kConfigKey, FieldCount);
}

void LayerWonderDeals::reset() {
    std::vector<int> config = load();
    for (int i = Bought0; i < Bought0 + kDeals; ++i) {
        config[i] = 0;
    }
    SavedConfig::save(kConfigKey, config);
}

bool LayerWonderDeals::isDealBought(int deal) {
    // Without the range check, deal 3 would read the show time as a bought flag.
    return deal >= 0 && deal < kDeals && load()[Bought0 + deal] != 0;
}

void LayerWonderDeals::setDealBought(int deal) {
    if (deal < 0 || deal >= kDeals) {
        engine::Log::warning("wonder deals: no deal " + std::to_string(deal));
        return;
    }
    std::vector<int> config = load();
    config[Bought0 + deal] = 1;
    SavedConfig::save(kConfigKey, config);
}

int LayerWonderDeals::showTime() {
    return load()[ShowTime];
}

bool LayerWonderDeals::canAutoShow() {
    return hasPopup && wantsAutoShow();
}

bool LayerWonderDeals::wantsAutoShow() {
    const int shown = showTime();
    // The difference is taken in 64 bits so it cannot overflow. Exactly 1200 s after a show the
    // pause still holds; at 1201 s it is over.
    const bool rested = shown == 0 || static_cast<int64_t>(nowSeconds()) - shown > kShowPause;
    return LevelData::level() > kLastLevelWithout && secondsLeft() >= 1 && rested;
}

void LayerWonderDeals::markAutoShown() {
    std::vector<int> config = load();
    config[ShowTime] = nowSeconds();
    SavedConfig::save(kConfigKey, config);
}

LayerWonderDeals* LayerWonderDeals::create() {
    return nullptr;
}

void LayerWonderDeals::refresh() {}
