/*
 * Keeps the magical sale's star counts, bonus step and shown count in one saved list, and decides
 * from them and the end time whether the sale should open. Single-field changes go through
 * `setField`, which reloads the list first so the other fields survive the save.
 */
#include "offers/magicalsale/LayerMagicalSale.h"

#include "offers/SavedConfig.h"
#include "services/ClampedInt.h"

#include <algorithm>

OfferEndTime LayerMagicalSale::endTime(LayerMagicalSale::kEndTimeKey, LayerMagicalSale::kWindow);

int LayerMagicalSale::secondsLeft() {
    return endTime.secondsLeft();
}

void LayerMagicalSale::setEndTime(int64_t end) {
    endTime.set(end);
}

std::vector<int> LayerMagicalSale::load() {
    return SavedConfig::load(kConfigKey, FieldCount);
}

void LayerMagicalSale::setField(Field field, int value) {
    std::vector<int> config = load();
    config[field] = value;
    SavedConfig::save(kConfigKey, config);
}

void LayerMagicalSale::reset() {
    SavedConfig::save(kConfigKey, std::vector<int>(FieldCount, 0));
}

int LayerMagicalSale::barStars() {
    return std::max(0, load()[BarStars]);
}

int LayerMagicalSale::bonusStep() {
    return load()[BonusStep];
}

int LayerMagicalSale::shownCount() {
    return load()[ShownCount];
}

int LayerMagicalSale::pendingStars() {
    return std::max(0, load()[PendingStars]);
}

void LayerMagicalSale::setPendingStars(int stars) {
    setField(PendingStars, std::max(0, stars));
}

bool LayerMagicalSale::canAutoShow() {
    return hasPopup && wantsAutoShow();
}

bool LayerMagicalSale::wantsAutoShow() {
    const std::vector<int> config = load();
    // Negative stored counts are read as 0, and the sum is 64-bit so two large counts cannot
    // overflow.
    const int64_t stars =
        static_cast<int64_t>(std::max(0, config[BarStars])) + std::max(0, config[PendingStars]);
    // Bar 1 plus pending 2 reaches 3, so with step 0 and shown 0 this is true. Once marked shown,
    // it stays false until the bonus step reaches 1.
    return secondsLeft() >= 1 && stars >= kBarStars && config[ShownCount] == config[BonusStep];
}

void LayerMagicalSale::markAutoShown() {
    setField(ShownCount, ClampedInt::add(shownCount(), 1));
}

LayerMagicalSale* LayerMagicalSale::create() {
    return nullptr;
}

void LayerMagicalSale::refresh() {}
