#include "ui/ItemStreakBar.h"

bool ItemStreakBar::advance(int /*cardKind*/) {
    return false;
}

void ItemStreakBar::clear() {}
