#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

#include <array>

// The dream dash: a five-day board event. Won levels pay tickets, twelve tickets buy three
// dice, and each throw moves a token round a ring of 30 tiles on one of five maps. The
// state is static and lives in the settings store (written at once); only the end time is
// cached. The board and the path over the maps come later.
class LayerDreamDash : public engine::Layer {
public:
    static constexpr int kWindow = 432000;
    static constexpr int kTicketsPerBar = 12;
    static constexpr int kDicePerBar = 3;
    static constexpr int kShowGap = 1020;
    static constexpr int kMaps = 5;
    // The lobby's popups of the event.
    static constexpr int kBoardPopup = 1;
    static constexpr int kPathPopup = 2;

    // The cached end time, -1 until read. The scheduler and `reset` set it with the key.
    static int endTime;
    // The pending dice gift is the purchase gift of five dice, not the absence gift of one.
    static bool bFirstBuy;
    // Money per milestone and coins for finishing, by map 0 to 4.
    static const std::array<int, kMaps> moneyData;
    static const std::array<int, kMaps> moneyTotalData;

    static int dice();
    static void setDice(int n);
    // Never below 0; posts "add_dice_num".
    static void addDice(int n);
    static int tickets();
    static void addTickets(int n);
    // When the board opens: every 12 tickets give 3 dice, the rest stays.
    static void takeTicketsAsDice();

    // How many times the five maps have been started in this run (1 in the first series),
    // and the map of that series being played, 0 to 4.
    static int seriesIndex();
    static int currentMap();
    // The board finished the current map: the path shows the advance, and after the fifth
    // map the next series begins.
    static void finishMap();

    static int secondsLeft();
    // Stores the end of a run (a double under the end key) and the cache together: the
    // scheduler starts a run with it.
    static void setEndTime(int64_t end);
    // The lobby's auto-show: false while the board does not exist.
    static bool canAutoShow();
    // The rule itself: in the first 15 s of the run, or with exactly one bar of tickets,
    // at most once every 1020 s.
    static bool autoShowDue();
    static void markAutoShown();
    // The lobby popup the icon and the auto-show open: the path until its guide was seen,
    // then the board.
    static int lobbyPopup();
    // Asks the lobby for that popup. Neither popup is built yet, so it asks for nothing.
    static void openFromLobby();
    // A new run of 432000 s from now.
    static void reset();

    // The board is not built yet: gives nothing.
    static LayerDreamDash* create();
};
