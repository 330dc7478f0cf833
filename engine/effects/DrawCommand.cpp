/*
 * Stores a drawing callback with its z-order and label; executing without a callback does nothing.
 */
#include "engine/effects/DrawCommand.h"

namespace engine {

DrawCommand::DrawCommand(float globalZOrder, Func func, std::string label)
    : globalZOrder_(globalZOrder), func_(std::move(func)), label_(std::move(label)) {}

void DrawCommand::execute() const {
    if (func_) {
        func_();
    }
}

} // namespace engine
