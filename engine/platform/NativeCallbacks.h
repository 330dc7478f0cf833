#pragma once

#include <functional>
#include <string>

namespace engine {

// The native methods the host calls back into the library, registered by the game under the
// host class and method name. The host may invoke them from any thread; a handler that
// touches game state must hand its work to the frame thread.
class NativeCallbacks {
public:
    using Handler = std::function<void(int)>;

    static void registerHandler(const std::string& cls, const std::string& method, Handler handler);
    // Runs the handler on the calling thread; false when none is registered.
    static bool invoke(const std::string& cls, const std::string& method, int arg);
    static void clear();
};

} // namespace engine
