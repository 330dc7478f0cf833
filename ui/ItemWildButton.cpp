#include "ui/ItemWildButton.h"

void ItemWildButton::nudge() {}
