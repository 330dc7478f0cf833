#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action over and over until stopped, restarting it from the node's state at the end
// of each round; time left over when a round ends mid-frame goes to the next round. An action
// of zero length runs once per frame.
class RepeatForever : public Action {
public:
    // A null action is logged and gives no RepeatForever.
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    // Time into the current round; may dip a hair below zero when a round ended within the
    // epsilon of its end, which the next round then makes up.
    double roundTime_ = 0;
};

} // namespace engine
