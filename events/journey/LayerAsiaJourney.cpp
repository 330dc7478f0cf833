/*
 * Keeps the journey's state in one static vector of ints, loaded on first use and written back
 * whole when a setter changes it. Getters read through slot and most setters write through
 * setSlot, so callers need no load step; setBuildingPoints, newTask and reset edit the vector
 * directly and end in a single save. Timers are stored as absolute end times and compared with the
 * game clock when read. addDice, addTaskProgress and newTask save first and post their
 * notification last, so an observer reads the new values.
 */
#include "events/journey/LayerAsiaJourney.h"

#include "engine/events/NotificationCenter.h"
#include "engine/platform/Random48.h"
#include "events/SavedRecord.h"
#include "services/ClampedInt.h"
#include "services/EndTime.h"
#include "services/GameClock.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kConfigKey = "asiajourney_config";
constexpr const char* kEndKey = "asiajourney_endtime";
constexpr int kStartDice = 2;
constexpr int kNoFace = 7;
constexpr bool kScreenBuilt = false;

void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

// For a non-negative random number the result lies in 0 to bound - 1; bound must not be 0.
int draw(int bound) {
    return static_cast<int>(engine::Random48::next() % bound);
}

} // namespace

double LayerAsiaJourney::endTime = -1;
std::vector<int> LayerAsiaJourney::configs;
const std::array<int, LayerAsiaJourney::kFaces> LayerAsiaJourney::diceSides = {1, 2, 3,  4,
                                                                               5, 6, 10, 20};
// Each value is twice the one at the same index in diceSides: face 6 gives 20 instead of 10.
const std::array<int, LayerAsiaJourney::kFaces> LayerAsiaJourney::superDiceSides = {2,  4,  6,  8,
                                                                                    10, 12, 20, 40};

void LayerAsiaJourney::loadConfig() {
    configs = SavedRecord::load(kConfigKey, kSlots);
}

void LayerAsiaJourney::saveConfig() {
    SavedRecord::save(kConfigKey, configs);
}

// An empty vector is the only sign of "not loaded", so code that indexes configs directly has to
// call this first.
void LayerAsiaJourney::ensureLoaded() {
    if (configs.empty()) {
        loadConfig();
    }
}

int LayerAsiaJourney::slot(std::size_t index) {
    ensureLoaded();
    return configs[index];
}

// Loading before the write matters: the save stores the whole record, so the other slots must
// already hold their saved values. The index is not range-checked here; callers check building
// numbers themselves.
void LayerAsiaJourney::setSlot(std::size_t index, int value) {
    ensureLoaded();
    configs[index] = value;
    saveConfig();
}

// The subtraction is done in 64 bits so that extreme stored values cannot overflow. An end that
// has passed, or that lies more than `longest` ahead, counts as not running and gives 0.
int LayerAsiaJourney::secondsUntil(std::size_t index, int longest) {
    const int64_t left = static_cast<int64_t>(slot(index)) - nowSeconds();
    return left >= 1 && left <= longest ? static_cast<int>(left) : 0;
}

int LayerAsiaJourney::tickets() {
    return slot(SlotTickets);
}

void LayerAsiaJourney::addTickets(int n) {
    setSlot(SlotTickets, ClampedInt::addAtLeastZero(tickets(), n));
}

int LayerAsiaJourney::dice() {
    return slot(SlotDice);
}

void LayerAsiaJourney::addDice(int n) {
    setSlot(SlotDice, ClampedInt::addAtLeastZero(dice(), n));
    post("aisa_dice_changed");
}

// With 29 tickets, 29 / 12 = 2 bars give 6 dice, and the ticket change is 5 - 29 = -24, which
// leaves 5. Below 12 tickets nothing is written or posted.
void LayerAsiaJourney::takeTicketsAsDice() {
    const int held = tickets();
    if (held < kTicketsPerBar) {
        return;
    }
    addDice(ClampedInt::clamp(static_cast<int64_t>(held / kTicketsPerBar) * kDicePerBar));
    addTickets(held % kTicketsPerBar - held);
}

int LayerAsiaJourney::lastFace() {
    return std::clamp(slot(SlotLastFace), 0, kFaces);
}

// A face outside 0 to 7 is ignored and the stored one stays.
void LayerAsiaJourney::setLastFace(int face) {
    if (face >= 0 && face < kFaces) {
        setSlot(SlotLastFace, face);
    }
}

// The buff is looked up at the moment of the call, so the same face can change value when the buff
// ends: face 7 gives 40 before and 20 after. An index outside the table gives 1.
int LayerAsiaJourney::faceValue(int face) {
    if (face < 0 || face >= kFaces) {
        return 1;
    }
    return superDiceSecondsLeft() > 0 ? superDiceSides[face] : diceSides[face];
}

int LayerAsiaJourney::guideStep() {
    return slot(SlotGuideStep);
}

void LayerAsiaJourney::setGuideStep(int step) {
    setSlot(SlotGuideStep, step);
}

int LayerAsiaJourney::taskGuideStep() {
    return slot(SlotTaskGuideStep);
}

void LayerAsiaJourney::setTaskGuideStep(int step) {
    setSlot(SlotTaskGuideStep, step);
}

int LayerAsiaJourney::chestGuideStep() {
    return slot(SlotChestGuideStep);
}

void LayerAsiaJourney::setChestGuideStep(int step) {
    setSlot(SlotChestGuideStep, step);
}

int LayerAsiaJourney::tokenPosition() {
    return slot(SlotToken);
}

void LayerAsiaJourney::setTokenPosition(int position) {
    setSlot(SlotToken, position);
}

int LayerAsiaJourney::extraCoinsSecondsLeft() {
    return secondsUntil(SlotExtraCoinsEnd, 36000);
}

int LayerAsiaJourney::superDiceSecondsLeft() {
    return secondsUntil(SlotSuperDiceEnd, 35999);
}

// Time is added to a running buff and a lapsed one starts afresh: with 600 s left the new end is
// 2400 s from now, with an end in the past it is 1800 s from now.
void LayerAsiaJourney::extendBuff(std::size_t index) {
    const int now = nowSeconds();
    const int end = slot(index);
    setSlot(index, ClampedInt::add(end > now ? end : now, kBuffSeconds));
}

void LayerAsiaJourney::addExtraCoins30m() {
    extendBuff(SlotExtraCoinsEnd);
}

void LayerAsiaJourney::addSuperDice30m() {
    extendBuff(SlotSuperDiceEnd);
}

int LayerAsiaJourney::buildingPoints(int building) {
    return building >= 0 && building < kBuildings ? slot(SlotFirstBuilding + building) : 0;
}

void LayerAsiaJourney::setBuildingPoints(int building, int points) {
    ensureLoaded();
    if (building >= 0 && building < kBuildings) {
        // The last building, number 7, holds up to 100 points and the others up to 60.
        const int most = building == kBuildings - 1 ? 100 : 60;
        configs[SlotFirstBuilding + building] = std::clamp(points, 0, most);
    }
    saveConfig();
}

void LayerAsiaJourney::startBuildingBonus(int building) {
    if (building >= 0 && building < kBuildings) {
        setSlot(SlotFirstBonusEnd + building, ClampedInt::add(nowSeconds(), kBuildingBonusSeconds));
    }
}

int LayerAsiaJourney::buildingBonusSecondsLeft(int building) {
    if (building < 0 || building >= kBuildings) {
        return 0;
    }
    return secondsUntil(SlotFirstBonusEnd + building, kBuildingBonusSeconds - 1);
}

int LayerAsiaJourney::potCoins() {
    return slot(SlotPotCoins);
}

void LayerAsiaJourney::setPotCoins(int coins) {
    setSlot(SlotPotCoins, coins);
}

int LayerAsiaJourney::taskType() {
    return slot(SlotTaskType);
}

// A record without a task holds 0 here; 2 stands in, so that the need is always positive and
// taskProgress has a usable cap.
int LayerAsiaJourney::taskNeed() {
    const int need = slot(SlotTaskNeed);
    return need > 0 ? need : 2;
}

int LayerAsiaJourney::taskProgress() {
    return std::min(slot(SlotTaskProgress), taskNeed());
}

void LayerAsiaJourney::setTaskProgress(int progress) {
    setSlot(SlotTaskProgress, progress);
}

int LayerAsiaJourney::taskSecondsLeft() {
    return secondsUntil(SlotTaskDeadline, kTaskSeconds);
}

int LayerAsiaJourney::tasksDone() {
    return slot(SlotTasksDone);
}

void LayerAsiaJourney::setTasksDone(int count) {
    setSlot(SlotTasksDone, count);
}

// Progress of another type is dropped without a save or a notification. The sum starts from the
// capped progress: at 10 of 12, adding 5 stores 15, which taskProgress reads as 12, and the next
// addition starts from 12.
void LayerAsiaJourney::addTaskProgress(int type, int n) {
    if (type != taskType()) {
        return;
    }
    setSlot(SlotTaskProgress, ClampedInt::add(taskProgress(), n));
    post("aisa_task_changed");
}

// Draws the type first, then a need in that type's range: with draw giving 0 to bound - 1, cells
// ask for 30 to 49 and route coins for 11000 to 16000 in steps of 1000. Type, progress, deadline
// and need are set together before the one save, so no half-built task is stored. The count of
// finished tasks is left alone.
void LayerAsiaJourney::newTask() {
    ensureLoaded();
    const int type = draw(5);
    int need = 2;
    switch (type) {
    case TaskMoveCells:
        need = 30 + draw(20);
        break;
    case TaskRolls:
        need = 10 + draw(10);
        break;
    case TaskPips:
        need = 80 + draw(30);
        break;
    case TaskRouteCoins:
        need = 11000 + 1000 * draw(6);
        break;
    case TaskChests:
        need = 2 + draw(4);
        break;
    }
    configs[SlotTaskType] = type;
    configs[SlotTaskProgress] = 0;
    configs[SlotTaskDeadline] = ClampedInt::add(nowSeconds(), kTaskSeconds);
    configs[SlotTaskNeed] = need;
    saveConfig();
    post("aisa_task_changed");
}

int LayerAsiaJourney::secondsLeft() {
    // The journey keeps its cached end as a double (the scheduler may set it so).
    if (endTime == -1) {
        endTime = EndTime::read(kEndKey);
    }
    return EndTime::secondsLeft(EndTime::wholeSecond(endTime), nowSeconds(), kWindow);
}

void LayerAsiaJourney::setEndTime(int64_t end) {
    endTime = EndTime::write(kEndKey, end);
}

bool LayerAsiaJourney::canAutoShow() {
    return kScreenBuilt && autoShowDue();
}

// Tickets count as the dice they would become: 12 tickets and no dice make 3, which is enough,
// while 11 tickets and one die make 1, which is not.
bool LayerAsiaJourney::autoShowDue() {
    const int64_t sinceShown = static_cast<int64_t>(nowSeconds()) - slot(SlotShownAt);
    const int64_t diceToCome =
        static_cast<int64_t>(tickets() / kTicketsPerBar) * kDicePerBar + dice();
    return sinceShown > kShowGap && diceToCome > 1;
}

void LayerAsiaJourney::markAutoShown() {
    setSlot(SlotShownAt, nowSeconds());
}

// Builds the new record beside the old one so the kept slots can still be copied. The show time
// also falls back to 0, so with two starting dice the auto-show rule is met again at once.
void LayerAsiaJourney::reset() {
    ensureLoaded();
    std::vector<int> fresh(configs.size(), 0);
    for (std::size_t kept : {SlotGuideStep, SlotExtraCoinsEnd, SlotSuperDiceEnd, SlotTaskGuideStep,
                             SlotChestGuideStep}) {
        fresh[kept] = configs[kept];
    }
    fresh[SlotDice] = kStartDice;
    fresh[SlotLastFace] = kNoFace;
    configs = std::move(fresh);
    // Also saves the record, so the swap above needs no save of its own.
    newTask();
}

LayerAsiaJourney* LayerAsiaJourney::create() {
    return nullptr;
}

void LayerAsiaJourney::refresh() {}

void LayerAsiaJourney::playBuffCoinsOnCells() {}
