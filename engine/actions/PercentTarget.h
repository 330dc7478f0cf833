#pragma once

namespace engine {

// Something with a percentage to drive, such as a loading bar. ProgressTo and ProgressFromTo
// work on any node that also implements this, which keeps them free of the widget module.
class PercentTarget {
public:
    virtual ~PercentTarget() = default;
    virtual float getPercent() const = 0;
    virtual void setPercent(float percent) = 0;
};

} // namespace engine
