#include "engine/scene/TimelineData.h"

#include "engine/base/Geometry.h"

#include <cmath>
#include <utility>

namespace engine {

bool TimelineData::isStepProperty(Property property) {
    return property == Property::Visible || property == Property::Picture ||
           property == Property::ZOrder;
}

int TimelineData::valueCount(Property property) {
    switch (property) {
    case Property::Position:
    case Property::Scale:
    case Property::Skew:
        return 2;
    case Property::Color:
        return 3;
    case Property::Picture:
        return 0;
    case Property::Rotation:
    case Property::Opacity:
    case Property::Visible:
    case Property::ZOrder:
        return 1;
    }
    return 0;
}

float TimelineData::ease(Ease type, float t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (type) {
    case Ease::Linear:
        return t;
    case Ease::Constant:
        return 0;
    case Ease::SineIn:
        return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut:
        return std::sin(t * kPi / 2);
    case Ease::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::QuadInOut:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::CubicIn:
        return t * t * t;
    case Ease::CubicOut: {
        const float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::CubicInOut: {
        if (t < 0.5f) {
            return 4 * t * t * t;
        }
        const float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    }
    return t;
}

bool TimelineData::easeFromName(const std::string& name, Ease& out) {
    static const std::pair<const char*, Ease> kNames[] = {
        {"linear", Ease::Linear},     {"constant", Ease::Constant},     {"sineIn", Ease::SineIn},
        {"sineOut", Ease::SineOut},   {"sineInOut", Ease::SineInOut},   {"quadIn", Ease::QuadIn},
        {"quadOut", Ease::QuadOut},   {"quadInOut", Ease::QuadInOut},   {"cubicIn", Ease::CubicIn},
        {"cubicOut", Ease::CubicOut}, {"cubicInOut", Ease::CubicInOut},
    };
    for (const auto& [n, e] : kNames) {
        if (name == n) {
            out = e;
            return true;
        }
    }
    return false;
}

bool TimelineData::propertyFromName(const std::string& name, Property& out) {
    static const std::pair<const char*, Property> kNames[] = {
        {"position", Property::Position}, {"scale", Property::Scale},
        {"rotation", Property::Rotation}, {"skew", Property::Skew},
        {"opacity", Property::Opacity},   {"color", Property::Color},
        {"visible", Property::Visible},   {"picture", Property::Picture},
        {"zOrder", Property::ZOrder},
    };
    for (const auto& [n, p] : kNames) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

} // namespace engine
