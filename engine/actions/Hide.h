/*
 * Declares an action that has no settings, so its init stores nothing and cannot fail.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Hides the node.
class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

    Hide* clone() const override;
    void update(float t) override;
};

} // namespace engine
