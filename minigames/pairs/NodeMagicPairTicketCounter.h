#pragma once

#include "ui/NodeTicketCounter.h"

// The pairs tokens collected in the current card level; a restart of the level starts the
// count again.
class NodeMagicPairTicketCounter : public NodeTicketCounter {
public:
    static int count;

    static NodeMagicPairTicketCounter* create();
    bool init() override;

protected:
    int& tally() override;
    bool eventRunning() const override;
};
