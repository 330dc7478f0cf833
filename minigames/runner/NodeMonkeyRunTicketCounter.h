#pragma once

#include "ui/NodeTicketCounter.h"

// The runner tokens collected in the current card level. A restart of the level keeps the
// count (the tokens of the first attempt still pay), and leaving the level does not list
// them as lost.
class NodeMonkeyRunTicketCounter : public NodeTicketCounter {
public:
    static int count;

    static NodeMonkeyRunTicketCounter* create();
    bool init() override;

    // A restart of the card level ("restart_game"): the count is kept.
    void onLevelRestart() override;

protected:
    int& tally() override;
    bool eventRunning() const override;
};
