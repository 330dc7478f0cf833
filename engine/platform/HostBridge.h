#pragma once

#include <optional>
#include <string>

namespace engine {

// Static calls into the host application by class and method name, the way the phone's
// native layer calls static Java methods. The platform installs its implementation; with
// none installed, or when the host lacks a method, a call reports "missing". An exception
// thrown by the host while handling a call is swallowed here and reads as a failed call.
class HostBridge {
public:
    class Host {
    public:
        virtual ~Host() = default;
        // Each returns false (or nothing) when the host has no such method.
        virtual bool callStaticVoid(const std::string& cls, const std::string& method, int arg) = 0;
        virtual std::optional<int> callStaticInt(const std::string& cls, const std::string& method,
                                                 int arg) = 0;
        virtual bool callStaticVoid(const std::string& cls, const std::string& method,
                                    const std::string& a, const std::string& b) = 0;
    };

    static void setHost(Host* host);
    static Host* getHost();

    static bool callStaticVoidMethod(const std::string& cls, const std::string& method, int arg);
    static std::optional<int> callStaticIntMethod(const std::string& cls, const std::string& method,
                                                  int arg);
    static bool callStaticVoidMethod(const std::string& cls, const std::string& method,
                                     const std::string& a, const std::string& b);
};

} // namespace engine
