/*
 * Keeps one shared queue, made on first request and made anew if requested after it was destroyed.
 * Commands are copied into a vector until a flush takes them all, sorts them and runs them one by
 * one, noting each label just before the command executes.
 */
#include "engine/effects/DrawCommandQueue.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

std::unique_ptr<DrawCommandQueue>& instanceSlot() {
    static std::unique_ptr<DrawCommandQueue> slot;
    return slot;
}

} // namespace

DrawCommandQueue* DrawCommandQueue::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<DrawCommandQueue>();
    }
    return slot.get();
}

void DrawCommandQueue::destroyInstance() {
    instanceSlot().reset();
}

void DrawCommandQueue::addCommand(const DrawCommand& command) {
    commands_.push_back(command);
    if (std::isnan(command.getGlobalZOrder())) {
        // NaN has no place in the order and would break the sort.
        Log::warning("draw command \"" + command.getLabel() + "\": z-order NaN drawn at 0");
        // Only the stored copy is changed; the caller's command keeps its NaN.
        commands_.back().init(0);
    }
}

std::size_t DrawCommandQueue::flush() {
    std::vector<DrawCommand> commands;
    // The swap leaves commands_ empty, so a command added from inside execute() cannot disturb the
    // vector being looped over.
    commands.swap(commands_);
    std::stable_sort(commands.begin(), commands.end(),
                     [](const DrawCommand& a, const DrawCommand& b) {
                         return a.getGlobalZOrder() < b.getGlobalZOrder();
                     });
    lastFlushed_.clear();
    for (const DrawCommand& command : commands) {
        lastFlushed_.push_back(command.getLabel());
        command.execute();
    }
    return commands.size();
}

} // namespace engine
