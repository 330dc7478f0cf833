#include "ui/ItemAddFiveButton.h"

void ItemAddFiveButton::show() {
    setVisible(true);
}

void ItemAddFiveButton::hide() {
    setVisible(false);
}
