/*
 * Inverts the target's current visibility on each update, so a second update undoes the first;
 * without a target nothing happens.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
    return engine::create<ToggleVisibility>();
}

ToggleVisibility* ToggleVisibility::clone() const {
    return ToggleVisibility::create();
}

void ToggleVisibility::update(float) {
    if (target_) {
        target_->setVisible(!target_->isVisible());
    }
}

} // namespace engine
