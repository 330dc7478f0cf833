#pragma once

#include "engine/scene/ScenePicture.h"

#include <string>
#include <vector>

namespace engine {

// The key frames of one scene file's timeline, shared (read-only) by every ActionTimeline
// made from that file. Frames are counted at 60 per second.
class TimelineData {
public:
    enum class Property {
        Position,
        Scale,
        Rotation,
        Skew,
        Opacity,
        Color,
        Visible,
        Picture,
        ZOrder
    };

    // How a key frame moves towards the next one. `Constant` holds its value until the
    // next key frame.
    enum class Ease {
        Linear,
        Constant,
        SineIn,
        SineOut,
        SineInOut,
        QuadIn,
        QuadOut,
        QuadInOut,
        CubicIn,
        CubicOut,
        CubicInOut,
    };

    struct KeyFrame {
        int frame = 0;
        // Position/scale/skew: x, y; rotation/opacity/z-order: [0]; colour: r, g, b;
        // visible: [0] is 0 or 1.
        float values[3] = {0, 0, 0};
        ScenePicture picture;
        Ease ease = Ease::Linear;
    };

    struct Track {
        int nodeId = -1;
        Property property = Property::Position;
        std::vector<KeyFrame> keys; // ascending frames, no two on one frame
    };

    struct FrameEvent {
        int frame = 0;
        std::string name;
    };

    // A named range of frames ("open", "idle") that can be played by name.
    struct AnimationInfo {
        std::string name;
        int startFrame = 0;
        int endFrame = 0;
    };

    // True for properties that jump from key to key instead of moving in between.
    static bool isStepProperty(Property property);
    // Number of `values` a property uses.
    static int valueCount(Property property);
    // Eased progress for t in [0, 1].
    static float ease(Ease type, float t);
    static bool easeFromName(const std::string& name, Ease& out);
    static bool propertyFromName(const std::string& name, Property& out);

    int duration = 0;
    float speed = 1.0f;
    std::vector<Track> tracks;
    std::vector<FrameEvent> events; // ascending frames
    std::vector<AnimationInfo> animations;
};

} // namespace engine
