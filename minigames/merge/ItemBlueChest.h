#pragma once

#include "engine/nodes/Node.h"

// The merge tickets and the three kinds of merge chests (0 plain, 1 and 2 the bigger
// ones). Every 15 tickets become a plain chest when the merge screen converts them. The
// class is also the chest widget of the merge screen, which comes with the merge board.
class ItemBlueChest : public engine::Node {
public:
    static constexpr const char* kTicketKey = "merge_ticket";
    static constexpr const char* kChestKeyPrefix = "merge_chest_count";
    static constexpr const char* kChangedNotification = "merge_chest_changed";
    static constexpr int kKinds = 3;
    static constexpr int kTicketsPerChest = 15;

    // "merge_ticket"; a negative stored value reads as 0.
    static int tickets();
    // Stores tickets + n, clamped to the int range.
    static void addTickets(int n);

    // "merge_chest_count" + kind (2 plain chests at first, none of the others). A kind
    // outside 0..2 has no chests.
    static int chestCount(int kind);
    // Stores max(0, count + delta) and posts "merge_chest_changed"; a kind outside 0..2 is
    // logged and ignored.
    static void addChests(int delta, int kind);
    // Back to 2 plain chests and none of the others.
    static void reset();

    // Takes the tickets of whole chests off the balance and returns how many plain chests
    // they make; the screen adds them when its chest effect lands.
    static int takeChestTickets();

    // The chest widget. It comes with the merge board: nullptr until then.
    static ItemBlueChest* create();

private:
    static bool isKind(int kind);
};
