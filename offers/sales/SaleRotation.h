#pragma once

#include "offers/OfferEndTime.h"

#include <string>

// The short timed sales of the lobby: past level 18, a 30-minute sale of one of five packs
// starts at most once a day, the pack being the one started least often so far. Its whole
// truth is the settings store.
class SaleRotation {
public:
    static constexpr const char* kTypeKey = "sales_type";
    static constexpr const char* kEndTimeKey = "sales_endtime";
    static constexpr const char* kCanShowKey = "sales_canshow";
    static constexpr const char* kShowTimesKey = "sales_show_times";
    static constexpr int kLength = 1800;
    static constexpr int kPause = 86400;
    static constexpr int kLastLevelWithout = 18;
    static constexpr int kFirstPopup = 7;

    SaleRotation() = delete;

    // Seconds left of the running sale (1..1800), else -1.
    static int secondsLeft();
    static int saleType();
    // "sales_show_times" followed by the type: how many sales of that type were started.
    static std::string showTimesKey(int type);
    static int shownTimes(int type);
    static void addShownTimes(int type);
    // Starts a sale of the type started least often (ties to the lowest type), 1800 s from
    // now, not auto-shown yet.
    static void reset();
    // The type `reset` picks.
    static int leastShownType();
    // Starts a sale when one is due: past level 18, with no sale ever started, the last
    // one ended 86400 s ago or more, or its end lying more than 1800 s ahead (the clock was
    // set back). True when it started one.
    static bool startIfDue();
    // The rule of `startIfDue` on a stored end (0 = never started).
    static bool isDue(int64_t end, int64_t now);

    // Whether the lobby opens the sale by itself now. False while the sale popups are not
    // built.
    static bool canAutoShow();
    // The rule: a sale runs and was not auto-shown yet.
    static bool wantsAutoShow();
    // Marks the sale auto-shown and opens its popup.
    static void show();
    // The lobby popup of the current sale, 7 + type; -1 for a stored type outside 0..4.
    static int salePopupId();
    // Asks the lobby for the current sale's popup. The lobby's popups by number and the
    // sale popups come with their screens: until then nothing opens.
    static void openSalePopup();

private:
    static constexpr bool hasPopup = false;
    static OfferEndTime endTime;
};
