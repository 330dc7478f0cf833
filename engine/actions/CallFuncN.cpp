/*
 * Holds a function and hands it the target node on update.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return engine::create<CallFuncN>(std::move(fn));
}

bool CallFuncN::init(std::function<void(Node*)> fn) {
    if (!fn) {
        Log::warning("CallFuncN: no function given, the action does nothing");
    }
    fn_ = std::move(fn);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return CallFuncN::create(fn_);
}

void CallFuncN::update(float) {
    // Without a target there is no call at all, so the function never receives null from here.
    if (fn_ && target_) {
        fn_(target_);
    }
}

} // namespace engine
