#include "ui/ItemStarBar.h"

int ItemStarBar::score = 0;
int ItemStarBar::tableLeft = 0;
int ItemStarBar::starsCount = 0;
int ItemStarBar::leftCardsCount = 0;

void ItemStarBar::addScore(int n) {
    score += n;
}

int ItemStarBar::stars() {
    return starsCount;
}
