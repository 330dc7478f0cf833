/*
 * Turns the command line into the fields of HostOptions, reading the arguments once from left to
 * right. Small helpers check the text of numbers, pairs and times, and parse() stores a value
 * after its check has passed. The first bad argument ends the parse with a message, and fields set
 * before it keep their new values. A repeated option replaces its earlier value, except --set and
 * --snapshot-at, which add to a list.
 */
#include "host/HostOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Takes the text only when the whole of it is a number in range: "-5" passes, while "12x", "+5", "
// 5" and a value too large for a long fail. After a failure `out` is not to be used, since "12x"
// still leaves 12 in it.
bool toInt(const std::string& text, long& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool splitPair(const std::string& text, std::string& key, std::string& value) {
    // Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c". An empty key is
    // refused; an empty value passes here and is left to the caller's check.
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        return false;
    }
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

bool toSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also reads "inf" and "nan", which could not be turned into a frame number, hence
    // the test for a finite value.
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

} // namespace

bool HostOptions::isPngName(const std::string& file) {
    // A bare ".png" has no name before the ending and is refused.
    if (file.size() <= 4) {
        return false;
    }
    std::string ending = file.substr(file.size() - 4);
    // The case of the ending does not matter, so "A.PNG" passes. The parameter is an unsigned char
    // because tolower is undefined for negative values, which a plain char can hold.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".png";
}

std::string HostOptions::usage() {
    return "usage: morvane [options] [--script FILE|-]\n"
           "  --assets DIR            asset tree (default: the one the build produced)\n"
           "  --save FILE             settings database (default: under the user's data dir)\n"
           "  --fresh                 start from an empty store that is thrown away\n"
           "  --screen-kind N         answer to value code 1 (default 0)\n"
           "  --language N            answer to value code 3 (default 0)\n"
           "  --answer CODE=VALUE     answer to any value code; VALUE 'missing' removes it\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"  local time at start; then it moves with frames\n"
           "  --seed N                fixes the processor clock and the random device\n"
           "  --set KEY=VALUE         integer stored before start (repeatable)\n"
           "  --purchases auto|manual confirm every buy message at once (auto)\n"
           "  --videos auto|manual|none  answer video requests (auto: ready, watched after 1 s)\n"
           "  --frames N              frames to run when there is no script (default 60;\n"
           "                          with --window and no script: until the window closes)\n"
           "  --transcript FILE       where the transcript goes (default standard output)\n"
           "  --snapshot-at S:FILE.png  write the frame as a PNG once the game time reaches\n"
           "                          S seconds (repeatable)\n"
           "  --window                show the game in a window, in real time; the mouse\n"
           "                          touches, Escape is the back key\n"
           "  --card-table            deal the level \"card_level\" on the first scene when it\n"
           "                          is not the game scene (the lobby of a returning player)\n"
           "  --script FILE|-         script of host commands\n";
}

bool HostOptions::parse(int argc, const char* const argv[], std::string& error) {
    // These two codes start with an answer of 0. They are set before the loop, so that
    // --screen-kind, --language or --answer can replace them.
    answers[1] = 0;
    answers[3] = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like and moves `i` past it. That lets "-" and
        // negative numbers through, but it also means that "--save --fresh" names a file "--fresh"
        // and does not set the fresh flag.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto number = [&](long& out) {
            std::string text;
            if (!value(text)) {
                return false;
            }
            if (!toInt(text, out)) {
                error = arg + ": not a whole number: " + text;
                return false;
            }
            return true;
        };
        std::string text;
        long n = 0;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later on the line still makes the parse
            // fail.
            help = true;
        } else if (arg == "--assets") {
            if (!value(assetsDir)) {
                return false;
            }
        } else if (arg == "--save") {
            if (!value(savePath)) {
                return false;
            }
        } else if (arg == "--fresh") {
            fresh = true;
        } else if (arg == "--screen-kind") {
            if (!number(n)) {
                return false;
            }
            // The same entry as --answer 1=N; whichever comes later on the line stands.
            answers[1] = static_cast<int>(n);
        } else if (arg == "--language") {
            if (!number(n)) {
                return false;
            }
            answers[3] = static_cast<int>(n);
        } else if (arg == "--answer") {
            std::string code;
            std::string answer;
            long c = 0;
            // The checks run left to right, each using what the one before it filled in. A missing
            // value ends up with this message too, in place of the one value() wrote.
            if (!value(text) || !splitPair(text, code, answer) || !toInt(code, c)) {
                error = "--answer takes CODE=VALUE";
                return false;
            }
            if (answer == "missing") {
                // An empty optional is not the same as no entry: the host answers a code without
                // an entry with 0, and treats this one as a method that is not there.
                answers[static_cast<int>(c)] = std::nullopt;
            } else if (toInt(answer, n)) {
                answers[static_cast<int>(c)] = static_cast<int>(n);
            } else {
                error = "--answer: not a whole number: " + answer;
                return false;
            }
        } else if (arg == "--clock") {
            if (!value(text)) {
                return false;
            }
            // Kept as text here; DesktopHost::start() finds out whether it is a valid time.
            clock = text;
        } else if (arg == "--seed") {
            if (!number(n)) {
                return false;
            }
            seed = n;
        } else if (arg == "--set") {
            std::string key;
            std::string v;
            if (!value(text) || !splitPair(text, key, v) || !toInt(v, n)) {
                error = "--set takes KEY=INTEGER";
                return false;
            }
            // Appended rather than merged, so a key may appear twice; the host stores them in this
            // order.
            presets.emplace_back(key, static_cast<int>(n));
        } else if (arg == "--purchases") {
            if (!value(text)) {
                return false;
            }
            if (text == "auto") {
                purchases = Purchases::Auto;
            } else if (text == "manual") {
                purchases = Purchases::Manual;
            } else {
                error = "--purchases takes auto or manual";
                return false;
            }
        } else if (arg == "--videos") {
            if (!value(text)) {
                return false;
            }
            if (text == "auto") {
                videos = Videos::Auto;
            } else if (text == "manual") {
                videos = Videos::Manual;
            } else if (text == "none") {
                videos = Videos::None;
            } else {
                error = "--videos takes auto, manual or none";
                return false;
            }
        } else if (arg == "--frames") {
            // number() has to succeed before `n` is compared, or a stale 0 would pass as a count.
            if (!number(n) || n < 0) {
                error = "--frames takes a count";
                return false;
            }
            frames = static_cast<int>(n);
            // Tells "--frames 60" apart from the default 60, which have the same value in
            // `frames`.
            framesGiven = true;
        } else if (arg == "--transcript") {
            if (!value(transcriptPath)) {
                return false;
            }
        } else if (arg == "--snapshot-at") {
            if (!value(text)) {
                return false;
            }
            // The first colon separates the parts, so "1.5:a:b.png" means 1.5 s and the file
            // "a:b.png".
            const auto colon = text.find(':');
            double seconds = 0;
            const std::string file = colon == std::string::npos ? "" : text.substr(colon + 1);
            // The colon is tested first: without one, `colon` is npos and substr would pass the
            // whole text on as the time.
            if (colon == std::string::npos || !toSeconds(text.substr(0, colon), seconds) ||
                !isPngName(file)) {
                error = "--snapshot-at takes SECONDS:FILE.png";
                return false;
            }
            // Stays in command-line order here; the host sorts by time before it runs.
            snapshotsAt.push_back({seconds, file});
        } else if (arg == "--window") {
            window = true;
        } else if (arg == "--card-table") {
            cardTable = true;
        } else if (arg == "--script") {
            if (!value(scriptPath)) {
                return false;
            }
        } else {
            error = "unknown option: " + arg;
            return false;
        }
    }
    return true;
}
