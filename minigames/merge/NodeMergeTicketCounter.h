#pragma once

#include "ui/NodeTicketCounter.h"

// The merge tokens collected in the current card level; a restart of the level starts the
// count again.
class NodeMergeTicketCounter : public NodeTicketCounter {
public:
    static int count;

    static NodeMergeTicketCounter* create();
    bool init() override;

protected:
    int& tally() override;
    bool eventRunning() const override;
};
