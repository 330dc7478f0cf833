#include "ui/ItemGiveUpButton.h"

void ItemGiveUpButton::show() {}

void ItemGiveUpButton::hide() {}
