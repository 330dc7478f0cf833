/*
 * Keeps the dice board's state as separate integers in the settings store, each change being a
 * read, a clamped addition and a write. Nothing but the end time is cached, so the getters see
 * what was last stored. The auto-show rule combines the time left, the tickets and the last show
 * time.
 */
#include "events/monopoly/LayerMonopoly.h"

#include "services/ClampedInt.h"
#include "services/EndTime.h"
#include "services/GameClock.h"
#include "services/Settings.h"

namespace {

constexpr const char* kTicketKey = "monopoly_ticket";
constexpr const char* kDiceKey = "monopoly_dice_count";
constexpr const char* kEndKey = "monopoly_endTime";
constexpr const char* kBonusKey = "monopoly_extra_coin";
constexpr const char* kBuiltKey = "monopoly_finish_count";
constexpr const char* kCashKey = "monopoly_cash_count";
constexpr const char* kShowKey = "monopoly_showtime";
constexpr const char* kCellKey = "monopoly_user_pos";
constexpr int kStartDice = 3;
// The board screen comes later; until then there is nothing to show.
constexpr bool kScreenBuilt = false;

} // namespace

int LayerMonopoly::endTime = -1;
bool LayerMonopoly::isMonopoly = false;
// All twelve buildings together cost 139000.
const std::array<int, 12> LayerMonopoly::buildCost = {3000,  8000,  8000,  8000,  10000, 10000,
                                                      10000, 13000, 13000, 13000, 18000, 25000};

int LayerMonopoly::tickets() {
    return getIntSetting(kTicketKey, 0);
}

void LayerMonopoly::addTickets(int n) {
    setIntSetting(kTicketKey, ClampedInt::add(tickets(), n));
}

// A missing key reads as three dice, the same number reset stores, so a first round needs no
// setup.
int LayerMonopoly::dice() {
    return getIntSetting(kDiceKey, kStartDice);
}

void LayerMonopoly::addDice(int n) {
    setIntSetting(kDiceKey, ClampedInt::addAtLeastZero(dice(), n));
}

int LayerMonopoly::boardCash() {
    return getIntSetting(kCashKey, 0);
}

void LayerMonopoly::addBoardCash(int n) {
    setIntSetting(kCashKey, ClampedInt::addAtLeastZero(boardCash(), n));
}

int LayerMonopoly::bonusCoins() {
    return getIntSetting(kBonusKey, 0);
}

void LayerMonopoly::addBonusCoins(int n) {
    setIntSetting(kBonusKey, ClampedInt::addAtLeastZero(bonusCoins(), n));
}

int LayerMonopoly::buildingsBuilt() {
    return getIntSetting(kBuiltKey, 0);
}

int LayerMonopoly::tokenCell() {
    return getIntSetting(kCellKey, 0);
}

int LayerMonopoly::secondsLeft() {
    return EndTime::secondsLeft(endTime, kEndKey, kWindow);
}

void LayerMonopoly::setEndTime(int64_t end) {
    endTime = EndTime::write(kEndKey, end);
}

// While kScreenBuilt is false the && stops there, and the rule reads neither the end time nor the
// settings.
bool LayerMonopoly::canAutoShow() {
    return kScreenBuilt && autoShowDue();
}

// Late in the run the ticket count must equal 12: with 200000 s left, 11 or 13 tickets do not make
// the board due. A show time that was never stored counts as 0.
bool LayerMonopoly::autoShowDue() {
    const int left = secondsLeft();
    // More than 259185 s left: the first 48 hours of the run.
    const bool due = left > 259185 || (left >= 1 && tickets() == kTicketsPerBar);
    return due && EndTime::shownLongAgo(getIntSetting(kShowKey, 0), nowSeconds(), kShowGap);
}

void LayerMonopoly::markAutoShown() {
    setIntSetting(kShowKey, nowSeconds());
}

// Leaves the end time and the last show time as they are, so a new round neither lengthens the run
// nor restarts the 720 s gap.
void LayerMonopoly::reset() {
    setIntSetting(kCellKey, 0);
    setIntSetting(kBuiltKey, 0);
    setIntSetting(kBonusKey, 0);
    setIntSetting(kCashKey, 0);
    setIntSetting(kDiceKey, kStartDice);
}

LayerMonopoly* LayerMonopoly::create() {
    return nullptr;
}
