/*
 * Makes the target visible on update, ignoring the time fraction, so repeating the update changes
 * nothing further.
 */
#include "engine/actions/Show.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

Show* Show::create() {
    return engine::create<Show>();
}

Show* Show::clone() const {
    return Show::create();
}

void Show::update(float) {
    if (target_) {
        target_->setVisible(true);
    }
}

} // namespace engine
