#include "engine/events/EventListener.h"

#include "engine/base/Create.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return engine::create<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return engine::create<EventListenerKeyboard>();
}

EventListenerCustom* EventListenerCustom::create(const std::string& name,
                                                 std::function<void(EventCustom*)> callback) {
    return engine::create<EventListenerCustom>(name, std::move(callback));
}

bool EventListenerCustom::init(const std::string& name,
                               std::function<void(EventCustom*)> callback) {
    name_ = name;
    callback_ = std::move(callback);
    return true;
}

} // namespace engine
