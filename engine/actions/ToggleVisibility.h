/*
 * Declares an action that has no settings, so init cannot fail and a clone is simply a new
 * instance.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }

    ToggleVisibility* clone() const override;
    void update(float t) override;
};

} // namespace engine
