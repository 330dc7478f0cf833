#pragma once

#include "economy/GameItem.h"
#include "engine/nodes/Layer.h"
#include "offers/OfferEndTime.h"

#include <utility>
#include <vector>

// The flower sale: three packs of coins plus three items the player picks for each. This
// class is the sale's static state and, once built, its popup.
//
// Pack 2 has three picks, packs 0 and 1 two. Saved state "flower_sale_config": thirteen
// integers joined by "*": the picks (pack p, slot s at p × 3 + s − 1, the third place of packs
// 0 and 1 unused; −1 not picked yet), the bought counts of packs 0..2, and how often the sale
// was auto-shown.
class LayerFlowerSale : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "flower_sale_endtime";
    static constexpr const char* kConfigKey = "flower_sale_config";
    static constexpr int kWindow = 86400;
    static constexpr int kPacks = 3;
    static constexpr int kSlots = 4; // slot 0 the coins, then the picks
    static constexpr int kChoices = 7;
    static constexpr int kShowHours = 23;

    // The coins of each pack.
    static constexpr int packCoins[kPacks] = {30000, 80000, 200000};
    // What a pick stands for: item kinds and counts.
    static constexpr int choiceItems[kChoices] = {0, 1, 2, 3, 4, 5, 6};
    static constexpr int choiceCounts[kChoices] = {2, 2, 3, 1, 1, 1, 1};

    // Seconds left of the run (1..86400), else -1.
    static int secondsLeft();
    static void setEndTime(int64_t end);
    // A new run: nothing picked, nothing bought, not shown; saved.
    static void reset();

    // The picks of a pack: 3 for pack 2, else 2 (slots 1 up to that).
    static int picks(int pack);
    // Slot 0 the pack's coins, the other slots the picked items; (−1, 0) for a slot not picked
    // yet or a pack or slot outside the sale (GameItemNone).
    static std::pair<GameItem, int> slotReward(int pack, int slot);
    // The pick of a slot, −1 when none.
    static int slotChoice(int pack, int slot);
    // Picks choice 0..6 for a pick slot of a pack; saved. Anything else is ignored.
    static void setSlotChoice(int pack, int slot, int choice);
    static int boughtCount(int pack);
    // That pack's bought count + 1, saved; a pack outside 0..2 is ignored.
    static void addBoughtCount(int pack);
    static int shownCount();

    // Whether the lobby opens the sale by itself now. False while it has no popup.
    static bool canAutoShow();
    // The rule: the sale runs and 23 minus its shown count equals the whole hours left.
    static bool wantsAutoShow();
    // Shown count + 1, saved.
    static void markAutoShown();

    // The popup comes with its screen: until then there is none to open.
    static LayerFlowerSale* create();
    // Redraws the popup. Comes with the popup.
    void refresh();

private:
    enum Field { Pick0 = 0, Bought0 = 9, ShownCount = 12, FieldCount = 13 };
    static std::vector<int> load();
    static bool isPickSlot(int pack, int slot);

    static constexpr bool hasPopup = false;
    static OfferEndTime endTime;
};
