#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once, at the moment the action is reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);

    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> fn_;
};

} // namespace engine
