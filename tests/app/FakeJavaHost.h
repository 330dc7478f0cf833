/*
 * Stands in for the Java side of the host bridge: tests set the answers and failure switches, run
 * the code under test, then read the recorded messages and events. Methods are told apart by name
 * alone; the class name is ignored.
 */
#pragma once

#include "engine/platform/HostBridge.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A Java host for tests: answers value codes from a table and records every call.
class FakeJavaHost : public engine::HostBridge::Host {
public:
    std::map<int, int> values;
    bool hasValueMethod = true;
    bool throwOnSend = false;
    std::vector<int> sent;
    std::vector<std::pair<std::string, std::string>> events;

    bool callStaticVoid(const std::string&, const std::string& method, int arg) override {
        if (method != "sendMessage") {
            return false;
        }
        // Thrown before recording, so a failed send leaves no entry in the list.
        if (throwOnSend) {
            throw std::runtime_error("host failure");
        }
        sent.push_back(arg);
        return true;
    }
    std::optional<int> callStaticInt(const std::string&, const std::string& method,
                                     int arg) override {
        // An empty optional means the method does not exist; a known method with an unlisted code
        // answers 0 instead.
        if (method != "getValue" || !hasValueMethod) {
            return std::nullopt;
        }
        auto it = values.find(arg);
        return it == values.end() ? 0 : it->second;
    }
    bool callStaticVoid(const std::string&, const std::string& method, const std::string& a,
                        const std::string& b) override {
        if (method != "onEventNew") {
            return false;
        }
        events.emplace_back(a, b);
        return true;
    }
};
