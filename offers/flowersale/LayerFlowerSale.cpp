/*
 * Keeps the flower sale's picks, bought counts and shown count in one saved integer list, with the
 * end time held apart in `endTime`. Nothing is cached: each reader loads the whole list, and each
 * writer loads it, changes one place and saves it all back. Slot and pack numbers are checked
 * before they become indexes.
 */
#include "offers/flowersale/LayerFlowerSale.h"

#include "engine/base/Log.h"
#include "offers/SavedConfig.h"
#include "services/ClampedInt.h"

OfferEndTime LayerFlowerSale::endTime(LayerFlowerSale::kEndTimeKey, LayerFlowerSale::kWindow);

int LayerFlowerSale::secondsLeft() {
    return endTime.secondsLeft();
}

void LayerFlowerSale::setEndTime(int64_t end) {
    endTime.set(end);
}

std::vector<int> LayerFlowerSale::load() {
    return SavedConfig::load(kConfigKey, FieldCount);
}

void LayerFlowerSale::reset() {
    std::vector<int> config(FieldCount, 0);
    // Places 0 to 8 need -1 because 0 is a valid choice; the counts behind them start at 0.
    for (int i = Pick0; i < Bought0; ++i) {
        config[i] = -1;
    }
    SavedConfig::save(kConfigKey, config);
}

bool LayerFlowerSale::isPickSlot(int pack, int slot) {
    return pack >= 0 && pack < kPacks && slot >= 1 && slot <= picks(pack);
}

int LayerFlowerSale::picks(int pack) {
    return pack == kPacks - 1 ? 3 : 2;
}

int LayerFlowerSale::slotChoice(int pack, int slot) {
    if (!isPickSlot(pack, slot)) {
        return -1;
    }
    // Pack 1, slot 2 reads place 0 + 3 + 2 - 1 = 4. A stored value outside 0..6 counts as not
    // picked, so callers can index the choice tables with the result.
    const int choice = load()[Pick0 + pack * 3 + slot - 1];
    return choice >= 0 && choice < kChoices ? choice : -1;
}

void LayerFlowerSale::setSlotChoice(int pack, int slot, int choice) {
    if (!isPickSlot(pack, slot) || choice < 0 || choice >= kChoices) {
        engine::Log::warning("flower sale: no choice " + std::to_string(choice) + " for pack " +
                             std::to_string(pack) + " slot " + std::to_string(slot));
        return;
    }
    std::vector<int> config = load();
    config[Pick0 + pack * 3 + slot - 1] = choice;
    SavedConfig::save(kConfigKey, config);
}

std::pair<GameItem, int> LayerFlowerSale::slotReward(int pack, int slot) {
    // A bad pack with slot 0 falls through to `slotChoice`, which refuses slot 0 and so leads to
    // the empty reward.
    if (pack >= 0 && pack < kPacks && slot == 0) {
        return {GameItemCoins, packCoins[pack]};
    }
    const int choice = slotChoice(pack, slot);
    if (choice < 0) {
        return {GameItemNone, 0};
    }
    return {static_cast<GameItem>(choiceItems[choice]), choiceCounts[choice]};
}

int LayerFlowerSale::boughtCount(int pack) {
    return pack >= 0 && pack < kPacks ? load()[Bought0 + pack] : 0;
}

void LayerFlowerSale::addBoughtCount(int pack) {
    if (pack < 0 || pack >= kPacks) {
        engine::Log::warning("flower sale: no pack " + std::to_string(pack));
        return;
    }
    std::vector<int> config = load();
    config[Bought0 + pack] = ClampedInt::add(config[Bought0 + pack], 1);
    SavedConfig::save(kConfigKey, config);
}

int LayerFlowerSale::shownCount() {
    return load()[ShownCount];
}

bool LayerFlowerSale::canAutoShow() {
    return hasPopup && wantsAutoShow();
}

bool LayerFlowerSale::wantsAutoShow() {
    const int left = secondsLeft();
    // With nothing shown yet this holds from 86399 down to 82800 seconds left, where the whole
    // hours are 23. At exactly 86400 the hours are 24 and it fails. After one showing it waits for
    // hour 22.
    return left >= 1 && static_cast<int64_t>(kShowHours) - shownCount() == left / 3600;
}

void LayerFlowerSale::markAutoShown() {
    std::vector<int> config = load();
    config[ShownCount] = ClampedInt::add(config[ShownCount], 1);
    SavedConfig::save(kConfigKey, config);
}

LayerFlowerSale* LayerFlowerSale::create() {
    return nullptr;
}

void LayerFlowerSale::refresh() {}
