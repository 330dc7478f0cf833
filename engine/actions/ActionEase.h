#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Eases reshape the time of the action they wrap: the wrapped action sees ease(t) instead of
// t, with the ends pinned so that it always starts at 0 and finishes on exactly 1. The whole
// family lives in this one header; each member is a few lines of formula.
class ActionEase : public ActionInterval {
public:
    // A null action is logged and gives no ease.
    bool init(ActionInterval* action);

    ActionEase* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }
    virtual float ease(float t) const = 0;

protected:
    RefPtr<ActionInterval> inner_;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    float ease(float t) const override;
};

class EaseCubicActionIn : public ActionEase {
public:
    static EaseCubicActionIn* create(ActionInterval* action);
    EaseCubicActionIn* clone() const override;
    float ease(float t) const override;
};

class EaseCubicActionOut : public ActionEase {
public:
    static EaseCubicActionOut* create(ActionInterval* action);
    EaseCubicActionOut* clone() const override;
    float ease(float t) const override;
};

class EaseCubicActionInOut : public ActionEase {
public:
    static EaseCubicActionInOut* create(ActionInterval* action);
    EaseCubicActionInOut* clone() const override;
    float ease(float t) const override;
};

class EaseQuarticActionIn : public ActionEase {
public:
    static EaseQuarticActionIn* create(ActionInterval* action);
    EaseQuarticActionIn* clone() const override;
    float ease(float t) const override;
};

// Pulls back a little before setting off (overshoot 1.70158, about 10% below the start).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    float ease(float t) const override;
};

// Runs about 10% past the end and settles back onto it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    float ease(float t) const override;
};

// t^(1/rate): a rate above 1 starts fast and slows down. A rate that is not positive is
// logged and taken as 1.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    float ease(float t) const override;
    float getRate() const { return rate_; }

private:
    float rate_ = 1;
};

} // namespace engine
