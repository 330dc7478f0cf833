#include "ui/ItemStartBoosterSlot.h"

void ItemStartBoosterSlot::consume(int /*kind*/) {}
