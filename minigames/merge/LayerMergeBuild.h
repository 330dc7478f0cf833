#pragma once

#include "engine/nodes/Layer.h"

// The five build stages of the merge event: each asks for a list of merge items, pays coins
// when all are built and opens more item chains. The class is also the build panel, which
// comes with the merge screens.
class LayerMergeBuild : public engine::Layer {
public:
    static constexpr const char* kIndexKey = "merge_build_index";
    static constexpr const char* kFinishedKeyPrefix = "merge_build_finished";
    static constexpr int kStages = 5;
    static constexpr int kMaxItems = 29;
    static constexpr int kChains = 14;

    struct Item {
        int kind;
        int level;
    };
    static constexpr int counts[kStages] = {13, 15, 20, 23, 29};
    static constexpr int rewardCoins[kStages] = {10000, 20000, 35000, 70000, 1000000};
    static const Item buildItems[kStages][kMaxItems];

    // The current stage, 0 to 4, 5 when all are built ("merge_build_index"; a stored value
    // outside 0..5 is logged and read as the nearest).
    static int index();
    // Open item chains: 8 at stage 0, 8 + 2 × stage at stages 1 to 3, and all 14 from stage
    // 4 on (its build list asks for chains 13 and 14).
    static int unlockedChains();
    static int unlockedChains(int stage);
    // The finished bits of a stage's items ("merge_build_finished" + stage).
    static bool isFinished(int stage, int item);
    // Whether (kind, level) shows the build check: level above 4, a stage still open, and an
    // unfinished item of the current stage.
    static bool needsBuildCheck(int kind, int level);
    // Stage 0 with no item finished.
    static void reset();

    // The build panel. It comes with the merge screens: nullptr until then.
    static LayerMergeBuild* create();
};
