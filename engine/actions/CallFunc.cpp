/*
 * Holds a function and calls it from update, whatever the time passed.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return engine::create<CallFunc>(std::move(fn));
}

bool CallFunc::init(std::function<void()> fn) {
    if (!fn) {
        // An empty function is still accepted; the check in update keeps it from being called,
        // which would throw.
        Log::warning("CallFunc: no function given, the action does nothing");
    }
    fn_ = std::move(fn);
    return true;
}

CallFunc* CallFunc::clone() const {
    return CallFunc::create(fn_);
}

void CallFunc::update(float) {
    if (fn_) {
        fn_();
    }
}

} // namespace engine
