#pragma once

#include "engine/nodes/Layer.h"

// The item kinds (defined with the item inventory).
enum GameItem : int;

// The bought popup of the two mini-game ticket shops. `type` tells which event the last
// pack sold was for (1 the runner, 0 the pairs event); the shop sets it before the purchase
// message goes out. The popup comes with the shops: nullptr until then, and the purchase
// completion grants the pack all the same.
class LayerMiniGameShopComplete : public engine::Layer {
public:
    static int type;

    static LayerMiniGameShopComplete* create();

    // The three counts shown (boosters, coins, tickets).
    void setRewardCounts(int a, int b, int c);
    // The three item kinds shown.
    void setRewardItems(GameItem a, GameItem b, GameItem c);

    int rewardCount(int i) const { return counts_[i]; }
    GameItem rewardItem(int i) const { return items_[i]; }

private:
    int counts_[3] = {0, 0, 0};
    GameItem items_[3] = {GameItem(-1), GameItem(-1), GameItem(-1)};
};
