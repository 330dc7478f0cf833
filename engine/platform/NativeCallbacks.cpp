/*
 * Keeps handlers in one process-wide table keyed by class and method name, with its mutex held for
 * each access to the map.
 */
#include "engine/platform/NativeCallbacks.h"

#include <map>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct CallbackTable {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, NativeCallbacks::Handler> handlers;
};

CallbackTable& callbacks() {
    static CallbackTable table;
    return table;
}

} // namespace

void NativeCallbacks::registerHandler(const std::string& cls, const std::string& method,
                                      Handler handler) {
    CallbackTable& t = callbacks();
    std::lock_guard lock(t.mutex);
    // Registering the same pair again replaces the earlier handler.
    t.handlers[{cls, method}] = std::move(handler);
}

bool NativeCallbacks::invoke(const std::string& cls, const std::string& method, int arg) {
    Handler handler;
    {
        CallbackTable& t = callbacks();
        std::lock_guard lock(t.mutex);
        auto it = t.handlers.find({cls, method});
        if (it == t.handlers.end()) {
            return false;
        }
        // The handler is copied so that it runs with the mutex released: it may register or clear
        // handlers itself without deadlock, and a `clear` from another thread cannot destroy it
        // mid-call.
        handler = it->second;
    }
    handler(arg);
    return true;
}

void NativeCallbacks::clear() {
    CallbackTable& t = callbacks();
    std::lock_guard lock(t.mutex);
    t.handlers.clear();
}

} // namespace engine
