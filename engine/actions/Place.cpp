/*
 * Writes one stored position to the target on update, whatever the time fraction; a clone is built
 * from that same position.
 */
#include "engine/actions/Place.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    return engine::create<Place>(position);
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const {
    return Place::create(position_);
}

void Place::update(float) {
    if (target_) {
        target_->setPosition(position_);
    }
}

} // namespace engine
