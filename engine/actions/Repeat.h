#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action a number of times in a row, restarting it from the node's state at the end
// of each round (so a MoveBy repeated three times moves three times as far). Time left over
// when a round ends mid-frame goes to the next round.
class Repeat : public ActionInterval {
public:
    // A null action is logged and gives no Repeat.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double time) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned round_ = 0;
    bool innerStarted_ = false;
};

} // namespace engine
