/*
 * Forwards a static call to the one installed host, read from a slot shared by the whole process.
 * Each forwarded call returns its empty result at once when the slot is null; otherwise the host's
 * method runs inside `guarded`, so a missing host and a throwing host look alike to the caller.
 */
#include "engine/platform/HostBridge.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// The host is borrowed: nothing here deletes it, so it must stay alive until another host or null
// is set.
HostBridge::Host*& hostSlot() {
    static HostBridge::Host* host = nullptr;
    return host;
}

template <class F> auto guarded(const std::string& method, F&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const std::exception& e) {
        Log::warning("host call " + method + " failed: " + e.what());
    } catch (...) {
        Log::warning("host call " + method + " failed");
    }
    // An empty value of the call's own type: false for the bool calls, nullopt for the int one.
    return {};
}

} // namespace

void HostBridge::setHost(Host* host) {
    hostSlot() = host;
}

HostBridge::Host* HostBridge::getHost() {
    return hostSlot();
}

bool HostBridge::callStaticVoidMethod(const std::string& cls, const std::string& method, int arg) {
    Host* host = hostSlot();
    if (!host) {
        return false;
    }
    return guarded(method, [&] { return host->callStaticVoid(cls, method, arg); });
}

std::optional<int> HostBridge::callStaticIntMethod(const std::string& cls,
                                                   const std::string& method, int arg) {
    Host* host = hostSlot();
    if (!host) {
        return std::nullopt;
    }
    return guarded(method, [&] { return host->callStaticInt(cls, method, arg); });
}

bool HostBridge::callStaticVoidMethod(const std::string& cls, const std::string& method,
                                      const std::string& a, const std::string& b) {
    Host* host = hostSlot();
    if (!host) {
        return false;
    }
    return guarded(method, [&] { return host->callStaticVoid(cls, method, a, b); });
}

} // namespace engine
