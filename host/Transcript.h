#pragma once

#include <cstdio>
#include <mutex>
#include <string>

// The host's record of a run: one event a line, "t=SECONDS.mmm KIND DETAIL", with the game
// time of the frame it happened in.
class Transcript {
public:
    Transcript() = default;
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;
    ~Transcript();

    // Empty path: standard output.
    bool open(const std::string& path);
    void setTime(double seconds);
    void write(const std::string& kind, const std::string& detail);

private:
    std::mutex mutex_;
    std::FILE* file_ = stdout;
    bool owned_ = false;
    long long millis_ = 0;
};
