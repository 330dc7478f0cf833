#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

#include <array>
#include <cstddef>
#include <vector>

// What the current task of the dice journey asks for.
enum EAsiaJourneyTaskType {
    TaskMoveCells = 0,
    TaskRolls = 1,
    TaskPips = 2,
    TaskRouteCoins = 3,
    TaskChests = 4,
};

// The dice journey: a five-day event in which a token travels a route of 376 cells by dice
// rolls. Won levels pay tickets (twelve make three dice); two timed buffs, a task, the
// buildings' points and the pot of route coins make up the rest of the state: one
// "*"-joined record of 32 values under "asiajourney_config". The board comes later.
class LayerAsiaJourney : public engine::Layer {
public:
    static constexpr int kWindow = 432000;
    static constexpr int kTicketsPerBar = 12;
    static constexpr int kDicePerBar = 3;
    static constexpr int kShowGap = 1200;
    static constexpr int kBuildings = 8;
    static constexpr int kFaces = 8;
    static constexpr int kBuffSeconds = 1800;
    static constexpr int kTaskSeconds = 100800;
    static constexpr int kBuildingBonusSeconds = 3600;
    static constexpr std::size_t kSlots = 32;

    // Slots of the record.
    enum Slot {
        SlotTickets = 0,
        SlotDice = 1,
        SlotLastFace = 2,
        SlotGuideStep = 3,
        SlotToken = 4,
        SlotExtraCoinsEnd = 5,
        SlotSuperDiceEnd = 6,
        SlotFirstBuilding = 7, // buildings 0 to 7 in slots 7 to 14
        SlotPotCoins = 15,
        SlotTaskDeadline = 16,
        SlotTaskType = 17,
        SlotTaskNeed = 18,
        SlotTaskProgress = 19,
        SlotTasksDone = 20,
        SlotFirstBonusEnd = 21, // bonus windows of buildings 0 to 7 in slots 21 to 28
        SlotTaskGuideStep = 29,
        SlotChestGuideStep = 30,
        SlotShownAt = 31,
    };

    // The cached end time, -1 until read. The scheduler sets it with the end key.
    static double endTime;
    // The saved record; empty until loaded.
    static std::vector<int> configs;
    // The pips of faces 0 to 7, and while the super-dice buff runs.
    static const std::array<int, kFaces> diceSides;
    static const std::array<int, kFaces> superDiceSides;

    static void loadConfig();
    static void saveConfig();

    static int tickets();
    // Never below 0; saved.
    static void addTickets(int n);
    static int dice();
    // Never below 0; saved, then posts "aisa_dice_changed".
    static void addDice(int n);
    // When the board opens: every 12 tickets give 3 dice, the rest stays.
    static void takeTicketsAsDice();
    static int lastFace();
    static void setLastFace(int face);
    static int faceValue(int face);

    static int guideStep();
    static void setGuideStep(int step);
    static int taskGuideStep();
    static void setTaskGuideStep(int step);
    static int chestGuideStep();
    static void setChestGuideStep(int step);

    static int tokenPosition();
    static void setTokenPosition(int position);

    // The two buffs bought in the journey's shops: seconds left, 0 when not running.
    static int extraCoinsSecondsLeft();
    static int superDiceSecondsLeft();
    // Half an hour more, from the running end or from now.
    static void addExtraCoins30m();
    static void addSuperDice30m();

    static int buildingPoints(int building);
    static void setBuildingPoints(int building, int points);
    static void startBuildingBonus(int building);
    static int buildingBonusSecondsLeft(int building);

    static int potCoins();
    static void setPotCoins(int coins);

    static int taskType();
    static int taskNeed();
    static int taskProgress();
    static void setTaskProgress(int progress);
    static int taskSecondsLeft();
    static int tasksDone();
    static void setTasksDone(int count);
    // Counts towards the current task when it is of `type`; posts "aisa_task_changed".
    static void addTaskProgress(int type, int n);
    // A new task of a random type due in 28 hours; posts "aisa_task_changed".
    static void newTask();

    static int secondsLeft();
    // Stores the end of a run (a double under the end key) and the cache together: the
    // scheduler starts a run with it.
    static void setEndTime(int64_t end);
    // The lobby's auto-show: false while the board does not exist.
    static bool canAutoShow();
    // The rule itself: more than 1200 s since the last show and more than one die to roll,
    // counting the dice the tickets will give.
    static bool autoShowDue();
    static void markAutoShown();
    // A new run: everything 0 but the guide steps and the buffs, two dice, a new task.
    static void reset();

    // The board is not built yet: gives nothing.
    static LayerAsiaJourney* create();
    // Redraws the open board (route, token, counters). Comes with the board.
    void refresh();
    // After an extra-coins pack: the route cells' coin animation. Comes with the board.
    void playBuffCoinsOnCells();

private:
    static void ensureLoaded();
    static int slot(std::size_t index);
    static void setSlot(std::size_t index, int value);
    // Seconds from now until the time in `index` when they lie within 1 to `longest`.
    static int secondsUntil(std::size_t index, int longest);
    static void extendBuff(std::size_t index);
};
