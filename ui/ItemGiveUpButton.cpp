#include "ui/ItemGiveUpButton.h"

void ItemGiveUpButton::show() {
    setVisible(true);
}

void ItemGiveUpButton::hide() {
    setVisible(false);
}
