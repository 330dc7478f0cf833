/*
 * Writes one line for each event, stamped with the time last passed to setTime. One mutex guards
 * both the time and the output, so lines from several threads do not mix. open takes no lock and
 * belongs before any sharing.
 */
#include "host/Transcript.h"

#include <cmath>

Transcript::~Transcript() {
    if (owned_ && file_) {
        std::fclose(file_);
    }
}

bool Transcript::open(const std::string& path) {
    if (path.empty()) {
        return true;
    }
    std::FILE* f = std::fopen(path.c_str(), "w");
    // On failure file_ is left as it was.
    if (!f) {
        return false;
    }
    file_ = f;
    owned_ = true;
    return true;
}

void Transcript::setTime(double seconds) {
    std::lock_guard lock(mutex_);
    millis_ = std::llround(seconds * 1000.0);
}

void Transcript::write(const std::string& kind, const std::string& detail) {
    std::lock_guard lock(mutex_);
    // One event per line: line breaks inside a detail are shown escaped.
    std::string flat;
    flat.reserve(detail.size());
    for (char c : detail) {
        if (c == '\n') {
            flat += "\\n";
        } else {
            flat.push_back(c);
        }
    }
    // Whole seconds and a zero-padded remainder: 61050 ms prints as t=61.050.
    std::fprintf(file_, "t=%lld.%03lld %s%s%s\n", millis_ / 1000, millis_ % 1000, kind.c_str(),
                 flat.empty() ? "" : " ", flat.c_str());
    // Flushed for each event, so lines already written are not lost in the stdio buffer if the
    // process crashes.
    std::fflush(file_);
}
