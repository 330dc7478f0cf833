#include "ui/ItemUndoButton.h"

void ItemUndoButton::show() {}
