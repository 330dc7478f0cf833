#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

    Show* clone() const override;
    void update(float t) override;
};

} // namespace engine
