#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once with the node running the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn);

    CallFuncN* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> fn_;
};

} // namespace engine
