#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ScenePicture.h"
#include "engine/scene/TimelineData.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct cJSON;

namespace engine {

// Reads one scene file (docs/scene-format.md) into a node tree and/or its timeline. Every
// problem gets one log line naming the file (and the byte offset, node path or track);
// a bad field keeps the node's default, an unknown type loads as a plain node, and a
// missing, malformed or cyclic nested file leaves an empty node in its place. CSLoader is
// the public face; this class carries the state of one read (the chain of files being
// included, for cycle checks).
class SceneReader {
public:
    struct Result {
        RefPtr<Node> root;
        std::shared_ptr<const TimelineData> timeline; // null when the file has none
        bool ok = false;                              // the file was found and parsed
    };

    static constexpr std::size_t kMaxNesting = 32;

    // `wantNodes` builds the tree; without it only the timeline is read.
    static Result read(const std::string& file, bool wantNodes);

    // The fields a node object may have. A node's fields are looked up once, by name,
    // into slots, so that reading them costs no string comparisons.
    enum class Field {
        Type,
        Id,
        Name,
        Tag,
        Position,
        Anchor,
        Size,
        Scale,
        Rotation,
        Skew,
        Visible,
        Opacity,
        Color,
        ZOrder,
        CustomData,
        Children,
        Picture,
        FlipX,
        FlipY,
        Scale9,
        CapInsets,
        Text,
        Font,
        FontSize,
        TextColor,
        HAlign,
        VAlign,
        Outline,
        Shadow,
        AdaptSize,
        TouchEnabled,
        SwallowTouches,
        Enabled,
        Normal,
        Pressed,
        Disabled,
        Title,
        ZoomOnPress,
        ZoomScale,
        Direction,
        Percent,
        InnerSize,
        Bounce,
        Inertia,
        BackgroundColor,
        BackgroundOpacity,
        BackgroundImage,
        BackgroundScale9,
        Clipping,
        Layout,
        File,
        Count
    };
    static const char* fieldName(Field field);

private:
    // A value in the file (null when absent) and the name it is reported under.
    struct Slot {
        const cJSON* item = nullptr;
        const char* key = "";
    };
    using NodeFields = std::array<const cJSON*, static_cast<std::size_t>(Field::Count)>;

    SceneReader(std::vector<std::string>& includeChain, const std::string& file);
    Result run(bool wantNodes);

    Node* buildNode(const cJSON* json, const std::string& parentPath);
    void indexFields(const cJSON* json, NodeFields& out);
    Slot slot(Field field) const;
    static Slot slot(const cJSON* object, const char* key);
    Node* makeNode(const std::string& type);
    Node* makeNested();
    void applyWidgetFields(Node* node);
    void applyCommonFields(Node* node);
    void applySizeFields(Node* node);

    std::shared_ptr<const TimelineData> readTimeline(const cJSON* json, const cJSON* root);
    bool readTrack(const cJSON* json, std::size_t index, TimelineData::Track& out);
    bool readKeyValue(const cJSON* json, TimelineData::Property property,
                      TimelineData::KeyFrame& out);

    // Field readers: false when the value is absent or bad (bad ones are logged once with
    // where they are; the caller keeps its default).
    bool number(Slot s, float& out);
    bool integer(Slot s, int& out);
    bool boolean(Slot s, bool& out);
    bool string(Slot s, std::string& out);
    bool vec2(Slot s, Vec2& out);
    bool size(Slot s, Size& out);
    bool scale(Slot s, Vec2& out);
    bool color3(Slot s, Color3B& out);
    bool color4(Slot s, Color4B& out);
    bool picture(Slot s, ScenePicture& out);
    bool choice(Slot s, std::initializer_list<const char*> names, int& out);
    void bad(const char* key, const std::string& expected);
    void report(LogLevel level, const std::string& what);
    void warn(const std::string& what);
    void fail(const std::string& what);

    std::vector<std::string>& chain_;
    std::string file_;
    // Where the reader is, for log lines: a node path, or a part of the timeline.
    std::string nodePath_;
    std::string where_;
    bool inNode_ = false;
    const NodeFields* fields_ = nullptr; // of the node being built
    std::unordered_set<int> ids_;
};

} // namespace engine
