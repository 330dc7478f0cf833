#pragma once

#include "cardgame/NodeTumblerCard.h"

// The black tumbler (made from any record with an odd tumbler count): counted down by
// played cards of suits 2 and 3.
class NodeBlackTumblerCard : public NodeTumblerCard {
public:
    static constexpr int kFaceEntry = 2703;
    static constexpr int kType = 90001;

    static NodeBlackTumblerCard* create();

    int colour() const override { return 1; }

protected:
    int faceEntry() const override { return kFaceEntry; }
    int type() const override { return kType; }
    const char* tickEffect() const override { return "RoRestri_diff_delighted.csb"; }
};
