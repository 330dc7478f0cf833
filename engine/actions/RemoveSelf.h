#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Takes the node out of its parent and stops its actions and schedules. The action
// manager holds the node through the step, so the rest of the step runs on a live node even
// when the parent held the last reference.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }

    RemoveSelf* clone() const override;
    void update(float t) override;
};

} // namespace engine
