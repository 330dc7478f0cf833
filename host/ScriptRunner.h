#pragma once

#include <istream>
#include <string>

class DesktopHost;

// Runs a host script, one command a line ("#" starts a comment):
//   wait S | frames N | tap X Y | tap NAME | touch down|move|up X Y | key back |
//   background | foreground | clock +S | video-status N | video-watched | bought K |
//   dump | snapshot FILE.png | quit
// Coordinates are design coordinates. A bad line stops the run.
class ScriptRunner {
public:
    enum class Result { Finished, Quit, Error };

    explicit ScriptRunner(DesktopHost& host) : host_(host) {}

    Result run(std::istream& in, const std::string& sourceName);
    const std::string& error() const { return error_; }

    // Runs one line; false with `error()` set when the line is bad.
    bool runLine(const std::string& line, bool& quit);

private:
    DesktopHost& host_;
    std::string error_;
};
