#pragma once

#include "cardgame/NodeTumblerCard.h"

// The red tumbler (made from any record with an even tumbler count): counted down by
// played cards of suits 0 and 1.
class NodeRedTumblerCard : public NodeTumblerCard {
public:
    static constexpr int kFaceEntry = 2710;
    static constexpr int kType = 90002;

    static NodeRedTumblerCard* create();

    int colour() const override { return 0; }

protected:
    int faceEntry() const override { return kFaceEntry; }
    int type() const override { return kType; }
    const char* tickEffect() const override { return "RoRestri_diff_nearest.csb"; }
};
