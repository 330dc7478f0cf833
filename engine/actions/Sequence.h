#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <concepts>
#include <initializer_list>
#include <vector>

namespace engine {

// Runs actions one after another; null entries are skipped. Time is handed over exactly:
// when one action ends part-way through a frame, the rest of that frame goes to the next, and
// an instant runs on the very frame its start time is reached. Each action starts only when
// it is reached, so a "To" action measures from where the one before left the node.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <std::convertible_to<FiniteTimeAction*>... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double time) override;

    std::size_t getActionCount() const { return actions_.size(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace engine
