#pragma once

#include <functional>
#include <string>

namespace engine {

// One piece of custom drawing, ordered by its global z-order when the frame's commands are
// replayed (see DrawCommandQueue).
class DrawCommand {
public:
    using Func = std::function<void()>;

    DrawCommand() = default;
    DrawCommand(float globalZOrder, Func func, std::string label = std::string());

    // Re-arms the command for this frame at a new z-order, as a node does every draw.
    void init(float globalZOrder) { globalZOrder_ = globalZOrder; }
    float getGlobalZOrder() const { return globalZOrder_; }
    void setFunc(Func func) { func_ = std::move(func); }
    const Func& getFunc() const { return func_; }
    // A name for logs and the host's transcript.
    const std::string& getLabel() const { return label_; }
    void setLabel(const std::string& label) { label_ = label; }

    void execute() const;

private:
    float globalZOrder_ = 0;
    Func func_;
    std::string label_;
};

} // namespace engine
