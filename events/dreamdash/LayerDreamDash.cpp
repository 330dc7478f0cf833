/*
 * Keeps the dream dash's counters in the settings store, one key per value, with only the end time
 * held in memory. Tickets gather through addTickets and become dice in takeTicketsAsDice;
 * finishMap moves on to the next map, or to the next series after the last one. Each series has
 * its own map key, so the series index has to be read before the map. reset writes the starting
 * values of a run.
 */
#include "events/dreamdash/LayerDreamDash.h"

#include "engine/events/NotificationCenter.h"
#include "engine/settings/SettingsStore.h"
#include "services/ClampedInt.h"
#include "services/EndTime.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <string>

namespace {

constexpr const char* kEndKey = "dream_endTime";
constexpr const char* kShowKey = "dream_showtime";
constexpr const char* kTicketKey = "dream_ticket";
constexpr const char* kDiceKey = "dice_count";
constexpr const char* kSeriesKey = "dice_index";
constexpr const char* kOldMapKey = "dice_level_old";
constexpr const char* kShowAdvanceKey = "showDiceLevelAni";
constexpr const char* kAllBoardsKey = "bCompleteAllBoards";
constexpr const char* kLayoutMadeKey = "initDeamData";
constexpr const char* kArrowKey = "m_arrowIndex";
constexpr const char* kMoneyKey = "collect_money";
constexpr const char* kMilestonesKey = "show_reward_times";
constexpr const char* kPathGuideKey = "showDreamDashLevelGuide";
constexpr const char* kGiftEndKey = "giftTime_endTime";
constexpr int kStartDice = 3;
constexpr int kGiftDelay = 600;
constexpr bool kScreenBuilt = false;

// Series 2 keeps its map under "dice_level_2".
std::string mapKey(int series) {
    return "dice_level_" + std::to_string(series);
}

std::string goldStarKey(int map) {
    return "gold_star_" + std::to_string(map);
}

} // namespace

int LayerDreamDash::endTime = -1;
bool LayerDreamDash::bFirstBuy = false;
const std::array<int, LayerDreamDash::kMaps> LayerDreamDash::moneyData = {800, 900, 1000, 1200,
                                                                          1500};
const std::array<int, LayerDreamDash::kMaps> LayerDreamDash::moneyTotalData = {12000, 15000, 18000,
                                                                               21000, 25000};

int LayerDreamDash::dice() {
    // The fallback equals what reset writes, so a store without the key starts with the same 3
    // dice.
    return getIntSetting(kDiceKey, kStartDice);
}

void LayerDreamDash::setDice(int n) {
    setIntSetting(kDiceKey, n < 0 ? 0 : n);
}

void LayerDreamDash::addDice(int n) {
    // Stored before the notification is posted, so an observer that calls dice() sees the new
    // count.
    setIntSetting(kDiceKey, ClampedInt::addAtLeastZero(dice(), n));
    engine::NotificationCenter::getInstance()->postNotification("add_dice_num");
}

int LayerDreamDash::tickets() {
    return getIntSetting(kTicketKey, 0);
}

void LayerDreamDash::addTickets(int n) {
    setIntSetting(kTicketKey, ClampedInt::add(tickets(), n));
}

void LayerDreamDash::takeTicketsAsDice() {
    const int held = tickets();
    if (held < kTicketsPerBar) {
        return;
    }
    // 29 tickets give 2 * 3 = 6 dice and leave 5 tickets. `held` is read once, so both writes work
    // from the same count.
    addDice(ClampedInt::clamp(static_cast<int64_t>(held / kTicketsPerBar) * kDicePerBar));
    setIntSetting(kTicketKey, held % kTicketsPerBar);
}

int LayerDreamDash::seriesIndex() {
    return getIntSetting(kSeriesKey, 1);
}

int LayerDreamDash::currentMap() {
    const int map = getIntSetting(mapKey(seriesIndex()).c_str(), 0);
    // A stored map outside 0 to 4 reads as 0, which keeps it a valid index into the money tables.
    return map >= 0 && map < kMaps ? map : 0;
}

void LayerDreamDash::finishMap() {
    // From here `map` is the map to play next; map - 1 is the one just finished, kept as the old
    // map for the advance.
    int map = currentMap() + 1;
    setIntSetting(kMoneyKey, 0);
    setBoolSetting(kLayoutMadeKey, false);
    setIntSetting(kOldMapKey, map - 1);
    setBoolSetting(kShowAdvanceKey, true);
    // Finishing map 4 makes `map` 5, so it wraps to 0 and the series goes up by one.
    if (map >= kMaps) {
        map = 0;
        setIntSetting(kSeriesKey, ClampedInt::add(seriesIndex(), 1));
        setBoolSetting(kAllBoardsKey, true);
    }
    setIntSetting(goldStarKey(map).c_str(), 0);
    // The series is read again, so this must follow the increase above: after the fifth map of
    // series 1 it writes 0 under "dice_level_2" and leaves "dice_level_1" at 4.
    setIntSetting(mapKey(seriesIndex()).c_str(), map);
}

int LayerDreamDash::secondsLeft() {
    return EndTime::secondsLeft(endTime, kEndKey, kWindow);
}

void LayerDreamDash::setEndTime(int64_t end) {
    endTime = EndTime::write(kEndKey, end);
}

bool LayerDreamDash::canAutoShow() {
    return kScreenBuilt && autoShowDue();
}

bool LayerDreamDash::autoShowDue() {
    const int left = secondsLeft();
    // More than 431985 s left: the first 15 s of the run.
    const bool due = left > 431985 || (left >= 1 && tickets() == kTicketsPerBar);
    // The last show time holds back both reasons alike, so holding exactly 12 tickets does not
    // reopen the popup within the gap.
    return due && EndTime::shownLongAgo(getIntSetting(kShowKey, 0), nowSeconds(), kShowGap);
}

void LayerDreamDash::markAutoShown() {
    setIntSetting(kShowKey, nowSeconds());
}

int LayerDreamDash::lobbyPopup() {
    return getBoolSetting(kPathGuideKey, 0) ? kBoardPopup : kPathPopup;
}

void LayerDreamDash::openFromLobby() {}

void LayerDreamDash::reset() {
    // One clock reading serves both the run's end and the gift's end, so they stay exactly 432000
    // - 600 s apart unless a sum is clamped.
    const int now = nowSeconds();
    setIntSetting(kArrowKey, 0);
    setIntSetting(kMilestonesKey, 0);
    setIntSetting(kSeriesKey, 1);
    // Only the first series needs clearing: finishMap writes map 0 for each later series as it
    // begins.
    setIntSetting(mapKey(1).c_str(), 0);
    setBoolSetting(kLayoutMadeKey, false);
    setIntSetting(kDiceKey, kStartDice);
    setIntSetting(kTicketKey, 0);
    setIntSetting(kMoneyKey, 0);
    // The run's end is stored as an integer here (the scheduler writes a double); both read
    // back as the same second.
    endTime = ClampedInt::add(now, kWindow);
    // The cache and the key are set together; a stale cache would keep the previous run's end in
    // memory.
    setIntSetting(kEndKey, endTime);
    setIntSetting(kOldMapKey, 0);
    setBoolSetting(kShowAdvanceKey, false);
    setIntSetting(goldStarKey(0).c_str(), 0);
    engine::SettingsStore::getInstance()->setDoubleForKey(
        kGiftEndKey, static_cast<double>(ClampedInt::add(now, kGiftDelay)));
}

LayerDreamDash* LayerDreamDash::create() {
    return nullptr;
}
