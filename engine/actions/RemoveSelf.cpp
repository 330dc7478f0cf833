/*
 * Removes the target from its parent on update, and does nothing more with it after that call.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() {
    return engine::create<RemoveSelf>();
}

RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create();
}

void RemoveSelf::update(float) {
    if (target_) {
        target_->removeFromParent(true);
    }
}

} // namespace engine
