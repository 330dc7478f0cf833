/*
 * Defines the quest's starting state and answers false for every card.
 */
#include "ui/ItemLevelQuest.h"

int ItemLevelQuest::questType = -1;
int ItemLevelQuest::longTimeReEnterIndex = 0;

bool ItemLevelQuest::addProgress(int /*type*/, int /*rank*/) {
    return false;
}
