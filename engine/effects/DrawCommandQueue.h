#pragma once

#include "engine/effects/DrawCommand.h"

#include <string>
#include <vector>

namespace engine {

// Collects the frame's draw commands and replays them in draw order: ascending global
// z-order, and in the order they were added among equals.
class DrawCommandQueue {
public:
    static DrawCommandQueue* getInstance();
    static void destroyInstance();

    DrawCommandQueue() = default;
    DrawCommandQueue(const DrawCommandQueue&) = delete;
    DrawCommandQueue& operator=(const DrawCommandQueue&) = delete;

    void addCommand(const DrawCommand& command);
    // Runs and removes the commands added since the last flush; commands added while it
    // runs wait for the next one. Returns how many ran.
    std::size_t flush();
    void clear() { commands_.clear(); }
    std::size_t size() const { return commands_.size(); }
    // Labels of the commands the last flush ran, in the order it ran them.
    const std::vector<std::string>& getLastFlushedLabels() const { return lastFlushed_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<std::string> lastFlushed_;
};

} // namespace engine
