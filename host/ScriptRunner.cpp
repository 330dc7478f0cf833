/*
 * Reads a script line by line and turns each command into a call on the host. runLine checks the
 * arguments and, on a bad line, leaves only the reason in error_; run then adds the source name,
 * line number and line text. The run ends at the first bad line, at quit, when the host has ended
 * or when the input runs out.
 */
#include "host/ScriptRunner.h"

#include "host/DesktopHost.h"
#include "host/HostOptions.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

bool toDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no leading '+'. Comparing ptr with end refuses trailing
    // characters, as in "1.5s", and isfinite refuses "inf" and "nan", which from_chars itself
    // accepts.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool toLong(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    // A number too large for long comes back as an error code, so it is refused rather than
    // wrapped.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

ScriptRunner::Result ScriptRunner::run(std::istream& in, const std::string& sourceName) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        bool quit = false;
        if (!runLine(line, quit)) {
            // The reason is wrapped in its place: a bad third line of demo.txt gives "demo.txt:3:
            // wait takes seconds: wait x".
            error_ = sourceName + ":" + std::to_string(number) + ": " + error_ + ": " + line;
            return Result::Error;
        }
        if (quit) {
            return Result::Quit;
        }
        // Checked after each command, so the lines left after the game has ended are not run and
        // the result is still Finished.
        if (host_.isEnded()) {
            return Result::Finished;
        }
    }
    return Result::Finished;
}

bool ScriptRunner::runLine(const std::string& rawLine, bool& quit) {
    // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a word cuts it
    // too, so a node name holding one cannot be tapped by name.
    std::string line = rawLine.substr(0, rawLine.find('#'));
    const std::vector<std::string> w = words(line);
    if (w.empty()) {
        return true;
    }
    const std::string& cmd = w[0];
    const std::size_t argc = w.size() - 1;
    auto fail = [this](const std::string& why) {
        error_ = why;
        return false;
    };
    double d = 0;
    double e = 0;
    long n = 0;

    if (cmd == "wait") {
        if (argc != 1 || !toDouble(w[1], d) || d < 0) {
            return fail("wait takes seconds");
        }
        // Rounded to the nearest whole frame, so a wait of less than half a frame runs none.
        host_.runFrames(std::lround(d / DesktopHost::kFrameTime));
    } else if (cmd == "frames") {
        if (argc != 1 || !toLong(w[1], n) || n < 0) {
            return fail("frames takes a count");
        }
        host_.runFrames(n);
    } else if (cmd == "tap") {
        // The argument count picks the form: two numbers are a point, a single word is a node name
        // even when it looks like a number. Names with spaces cannot be given, as the line is
        // split at blanks.
        if (argc == 2 && toDouble(w[1], d) && toDouble(w[2], e)) {
            host_.tap(static_cast<float>(d), static_cast<float>(e));
        } else if (argc == 1) {
            if (!host_.tapNode(w[1])) {
                return fail("no visible, touch-enabled node named '" + w[1] + "'");
            }
        } else {
            return fail("tap takes X Y or a node name");
        }
    } else if (cmd == "touch") {
        if (argc != 3 || !toDouble(w[2], d) || !toDouble(w[3], e)) {
            return fail("touch takes down|move|up X Y");
        }
        // The host takes the phase as 0, 1 or 2; -1 marks a word that is none of the three.
        const int phase = w[1] == "down" ? 0 : w[1] == "move" ? 1 : w[1] == "up" ? 2 : -1;
        if (phase < 0) {
            return fail("touch takes down|move|up X Y");
        }
        host_.touch(phase, static_cast<float>(d), static_cast<float>(e));
    } else if (cmd == "key") {
        if (argc != 1 || w[1] != "back") {
            return fail("key takes back");
        }
        host_.keyBack();
    } else if (cmd == "background" && argc == 0) {
        // The argument count is part of the condition here, so "background now" matches no branch
        // and is reported as an unknown command.
        host_.enterBackground();
    } else if (cmd == "foreground" && argc == 0) {
        host_.enterForeground();
    } else if (cmd == "clock") {
        if (argc != 1 || w[1].empty() || (w[1][0] != '+' && w[1][0] != '-') ||
            !toDouble(w[1].substr(1), d)) {
            return fail("clock takes +SECONDS or -SECONDS");
        }
        host_.moveClock(w[1][0] == '-' ? -d : d);
    } else if (cmd == "video-status") {
        if (argc != 1 || !toLong(w[1], n)) {
            return fail("video-status takes a number");
        }
        host_.nativeCall("sendVideoStatus", static_cast<int>(n));
    } else if (cmd == "video-watched" && argc == 0) {
        host_.nativeCall("sendVideoWatched", 0);
    } else if (cmd == "bought") {
        if (argc != 1 || !toLong(w[1], n)) {
            return fail("bought takes a store item number");
        }
        host_.nativeCall("notifyItemBought", static_cast<int>(n));
    } else if (cmd == "dump" && argc == 0) {
        host_.dump();
    } else if (cmd == "snapshot") {
        if (argc != 1 || !HostOptions::isPngName(w[1])) {
            return fail("snapshot takes FILE.png");
        }
        std::string why;
        if (!host_.snapshot(w[1], why)) {
            return fail(why);
        }
    } else if (cmd == "quit" && argc == 0) {
        quit = true;
    } else {
        return fail("unknown command '" + cmd + "'");
    }
    return true;
}
