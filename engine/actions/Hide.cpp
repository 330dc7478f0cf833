/*
 * Makes the target invisible on update, ignoring the time fraction, so repeating the update
 * changes nothing further.
 */
#include "engine/actions/Hide.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

Hide* Hide::create() {
    return engine::create<Hide>();
}

Hide* Hide::clone() const {
    return Hide::create();
}

void Hide::update(float) {
    if (target_) {
        target_->setVisible(false);
    }
}

} // namespace engine
