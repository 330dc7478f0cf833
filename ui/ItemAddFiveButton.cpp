#include "ui/ItemAddFiveButton.h"

void ItemAddFiveButton::show() {}

void ItemAddFiveButton::hide() {}
