#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <concepts>
#include <initializer_list>
#include <vector>

namespace engine {

// Runs actions side by side from the same start; null entries are skipped. It lasts as long
// as its longest action, and each shorter one ends on its own frame.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <std::convertible_to<FiniteTimeAction*>... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double time) override;

    std::size_t getActionCount() const { return actions_.size(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> finished_;
};

} // namespace engine
