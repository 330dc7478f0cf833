/*
 * Filters log lines by level and passes them to the installed sink, or to standard error without
 * one. The settings and the set of reported assets share one LogState, whose mutex is held while
 * they are read or changed but not while a line is being output.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string> missing;
};

LogState& state() {
    static LogState s;
    return s;
}

} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void Log::write(LogLevel level, const std::string& text) {
    LogState& s = state();
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minimum) {
            return;
        }
        // The sink is copied under the lock and called after it is released, so a sink may itself
        // log or replace the sink without deadlocking on the non-recursive mutex.
        sink = s.sink;
    }
    if (sink) {
        sink(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", logLevelName(level), text.c_str());
    }
}

void Log::missingAsset(std::string_view kind, std::string_view name) {
    // The kind is part of the key, so one name missing under two kinds is reported once for each.
    std::string key = std::string(kind) + ": " + std::string(name);
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        // This lock must end with its block, because warning goes through write, which takes the
        // same mutex.
        if (!s.missing.insert(key).second) {
            return;
        }
    }
    warning("missing " + key);
}

void Log::resetMissingAssets() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.missing.clear();
}

void Log::setSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::setMinimumLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

} // namespace engine
