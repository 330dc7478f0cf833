// The desktop host: runs the game library the way the phone does, headless from a script, or
// in a window.

#include "host/DesktopHost.h"
#include "host/HostOptions.h"
#include "host/ScriptRunner.h"
#include "host/Transcript.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#ifndef MORVANE_DEFAULT_ASSETS
// Used only when the build does not define the path itself.
#define MORVANE_DEFAULT_ASSETS "assets"
#endif

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "morvane: %s\n%s", error.c_str(), HostOptions::usage().c_str());
        // Exit status 2 stands for bad options, unusable files, a failed script or a missing
        // picture; 1 for a host that did not start.
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::usage().c_str(), stdout);
        return 0;
    }
    if (options.assetsDir.empty()) {
        options.assetsDir = MORVANE_DEFAULT_ASSETS;
    }

    // Declared outside the branches because script may point to it until the runner is done.
    // script stays null when no script was asked for.
    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (options.scriptPath == "-") {
        script = &std::cin;
    } else if (!options.scriptPath.empty()) {
        scriptFile.open(options.scriptPath);
        if (!scriptFile) {
            std::fprintf(stderr, "morvane: cannot read the script %s\n",
                         options.scriptPath.c_str());
            return 2;
        }
        script = &scriptFile;
    }

    // Declared before the host, which is given it, so it is destroyed after the host.
    Transcript transcript;
    if (!transcript.open(options.transcriptPath)) {
        std::fprintf(stderr, "morvane: cannot write the transcript %s\n",
                     options.transcriptPath.c_str());
        return 2;
    }

    // These values are taken out before options is moved into the host; afterwards the strings in
    // it can no longer be relied on.
    const int frames = options.frames;
    // A window without an explicit frame count stays open until the run is ended; a given count
    // limits it as in a headless run.
    const bool untilClosed = options.window && !options.framesGiven;
    const std::string scriptName = options.scriptPath == "-" ? "stdin" : options.scriptPath;
    DesktopHost host(std::move(options), transcript);
    if (!host.start(error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    // A script takes precedence: when there is one, the frame count and the open-ended window run
    // are not used.
    if (script) {
        ScriptRunner runner(host);
        if (runner.run(*script, scriptName) == ScriptRunner::Result::Error) {
            std::fprintf(stderr, "morvane: %s\n", runner.error().c_str());
            transcript.write("error", runner.error());
            status = 2;
        }
    } else if (untilClosed) {
        host.runUntilEnded();
    } else {
        host.runFrames(frames);
    }
    if (!host.snapshotError().empty()) {
        std::fprintf(stderr, "morvane: %s\n", host.snapshotError().c_str());
        transcript.write("error", host.snapshotError());
        // An earlier failure status is kept; only a run that was successful so far turns into 2.
        status = status == 0 ? 2 : status;
    }
    // A picture asked for and not written fails the run, so that a script waiting for the
    // file hears of it.
    for (const HostOptions::SnapshotAt& s : host.snapshotsNotTaken()) {
        std::fprintf(stderr, "morvane: --snapshot-at %g: the run ended at %.3f s, before it\n",
                     s.seconds, host.gameTime());
        status = status == 0 ? 2 : status;
    }
    // Stopped last, after the snapshot results and the game time have been read from the host.
    host.stop();
    return status;
}
