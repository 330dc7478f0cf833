#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

// The engine's one log channel. Lines go to standard error unless a sink is installed
// (the desktop host writes them into its transcript, tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void write(LogLevel level, const std::string& text);
    static void debug(const std::string& text) { write(LogLevel::Debug, text); }
    static void info(const std::string& text) { write(LogLevel::Info, text); }
    static void warning(const std::string& text) { write(LogLevel::Warning, text); }
    static void error(const std::string& text) { write(LogLevel::Error, text); }

    // Logs "missing <kind>: <name>" the first time a name is reported; later reports of the
    // same kind and name stay silent so that a missing asset shows once per run.
    static void missingAsset(std::string_view kind, std::string_view name);
    static void resetMissingAssets();

    static void setSink(Sink sink);
    static void setMinimumLevel(LogLevel level);
};

} // namespace engine
