#pragma once

// The level quest: a suit or a rank to collect over several levels. The quest itself comes
// with its own feature; the card table already reads its state and reports played cards.
class ItemLevelQuest {
public:
    // The quest's suit or kind; -1 until the quest is first set up.
    static int questType;
    // How long ago the player last came back to the quest; below 2 the quest's suit is
    // favoured on turned cards.
    static int longTimeReEnterIndex;

    // A card of `type` and `rank` was played; true when it advanced the quest. Comes with
    // the level quest: for now no card advances it.
    static bool addProgress(int type, int rank);
};
