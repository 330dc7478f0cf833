/*
 * Turns a JSON scene file into a tree of nodes and, when the file has one, a timeline. `run`
 * parses the text, builds the nodes recursively and then reads the timeline, checking it against
 * the ids in the JSON. A nested file gets a reader of its own, which receives the chain of files
 * being read so that cycles and deep nesting can be stopped. While a node is built, `fields_`
 * points to its indexed JSON fields and `nodePath_` names it in messages; both are put back
 * afterwards. A bad field is logged and left out, so the rest of the file still loads.
 */
#include "engine/scene/SceneReader.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Component.h"
#include "engine/nodes/Layer.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/SceneNodeData.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

constexpr int kFormatVersion = 1;

using Field = SceneReader::Field;

constexpr const char* kFieldNames[] = {"type",
                                       "id",
                                       "name",
                                       "tag",
                                       "position",
                                       "anchor",
                                       "size",
                                       "scale",
                                       "rotation",
                                       "skew",
                                       "visible",
                                       "opacity",
                                       "color",
                                       "zOrder",
                                       "customData",
                                       "children",
                                       "picture",
                                       "flipX",
                                       "flipY",
                                       "scale9",
                                       "capInsets",
                                       "text",
                                       "font",
                                       "fontSize",
                                       "textColor",
                                       "hAlign",
                                       "vAlign",
                                       "outline",
                                       "shadow",
                                       "adaptSize",
                                       "touchEnabled",
                                       "swallowTouches",
                                       "enabled",
                                       "normal",
                                       "pressed",
                                       "disabled",
                                       "title",
                                       "zoomOnPress",
                                       "zoomScale",
                                       "direction",
                                       "percent",
                                       "innerSize",
                                       "bounce",
                                       "inertia",
                                       "backgroundColor",
                                       "backgroundOpacity",
                                       "backgroundImage",
                                       "backgroundScale9",
                                       "clipping",
                                       "layout",
                                       "file"};
// This catches a missing or extra name but not two in the wrong order. The position of a name is
// its enum value, both when names are looked up and when messages are written, so a new field goes
// in the same place in both lists.
static_assert(std::size(kFieldNames) == static_cast<std::size_t>(Field::Count));

const std::unordered_map<std::string_view, Field>& fieldsByName() {
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program, so nothing is copied.
    static const std::unordered_map<std::string_view, Field> map = [] {
        std::unordered_map<std::string_view, Field> m;
        for (std::size_t i = 0; i < std::size(kFieldNames); ++i) {
            m.emplace(kFieldNames[i], static_cast<Field>(i));
        }
        return m;
    }();
    return map;
}

bool finiteNumber(const cJSON* item, float& out) {
    // The range test comes before the cast because converting a double beyond the range of float
    // is undefined. A value such as 1e300 is refused here and not turned into infinity.
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble) ||
        std::fabs(item->valuedouble) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(item->valuedouble);
    return true;
}

bool wholeNumber(const cJSON* item, int& out) {
    // JSON has one number type, so 3.0 passes as 3 while 3.5 is refused. The limits are tested
    // before the cast, since converting an out-of-range double to int is undefined.
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble) ||
        item->valuedouble != std::floor(item->valuedouble) ||
        item->valuedouble < std::numeric_limits<int>::min() ||
        item->valuedouble > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(item->valuedouble);
    return true;
}

// Exactly `count` finite numbers.
bool numberArray(const cJSON* item, std::size_t count, float* out) {
    // Checking the length first keeps the loop from writing past `count` elements. A bad element
    // further on returns false with `out` already partly filled, so callers must not use it then.
    if (!cJSON_IsArray(item) || std::size_t(cJSON_GetArraySize(item)) != count) {
        return false;
    }
    std::size_t i = 0;
    for (const cJSON* e = item->child; e; e = e->next) {
        if (!finiteNumber(e, out[i++])) {
            return false;
        }
    }
    return true;
}

bool byteArray(const cJSON* item, std::size_t count, uint8_t* out) {
    float v[4];
    // The local buffer holds four floats, so a larger count is refused before anything is written
    // to it.
    if (count > 4 || !numberArray(item, count, v)) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Values are refused, not rounded or clamped: 12.5, -1 and 256 all make the whole array
        // invalid.
        if (v[i] < 0 || v[i] > 255 || v[i] != std::floor(v[i])) {
            return false;
        }
        out[i] = static_cast<uint8_t>(v[i]);
    }
    return true;
}

std::size_t lineOf(const std::string& text, std::size_t offset) {
    // The parser is given the terminating NUL as well, so the offset is limited to the text before
    // newlines are counted. For an opening brace, a newline and an error at offset 3, one newline
    // lies before it and the line is 2.
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(
                   std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

// The ids of a file's own nodes (not those of nested files), for checking tracks.
void collectFileIds(const cJSON* node, std::set<int>& ids) {
    if (!cJSON_IsObject(node)) {
        return;
    }
    int id = 0;
    // The ids come from the JSON and not from built nodes, so tracks can be checked even when just
    // the timeline was asked for. Children listed under a ProjectNode are included, as they belong
    // to this file; the file it names is not opened.
    if (wholeNumber(cJSON_GetObjectItemCaseSensitive(node, "id"), id)) {
        ids.insert(id);
    }
    const cJSON* children = cJSON_GetObjectItemCaseSensitive(node, "children");
    if (cJSON_IsArray(children)) {
        for (const cJSON* c = children->child; c; c = c->next) {
            collectFileIds(c, ids);
        }
    }
}

} // namespace

const char* SceneReader::fieldName(Field field) {
    return kFieldNames[static_cast<std::size_t>(field)];
}

SceneReader::SceneReader(std::vector<std::string>& includeChain, const std::string& file)
    : chain_(includeChain), file_(file) {}

SceneReader::Result SceneReader::read(const std::string& file, bool wantNodes) {
    std::vector<std::string> chain;
    return SceneReader(chain, file).run(wantNodes);
}

SceneReader::Result SceneReader::run(bool wantNodes) {
    Result result;
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file_);
    if (fullPath.empty()) {
        Log::missingAsset("scene", file_);
        return result;
    }
    const std::string text = files->getStringFromFile(fullPath);
    const char* end = nullptr;
    // The terminating NUL is part of the buffer so that trailing junk is an error.
    JsonPtr doc(cJSON_ParseWithLengthOpts(text.c_str(), text.size() + 1, &end, true),
                &cJSON_Delete);
    if (!doc) {
        // On failure cJSON leaves `end` at the place where parsing stopped, which gives the byte
        // offset for the message.
        const std::size_t offset = end ? std::size_t(end - text.c_str()) : 0;
        Log::error("CSLoader: " + file_ + ": malformed JSON at byte offset " +
                   std::to_string(offset) + " (line " + std::to_string(lineOf(text, offset)) + ")");
        return result;
    }
    if (!cJSON_IsObject(doc.get())) {
        Log::error("CSLoader: " + file_ + ": the top level is not an object");
        return result;
    }
    // A file without a version counts as the current one. A version that is not a whole number
    // becomes -1 so that it takes the same warning path, and the file is read in either case.
    int version = kFormatVersion;
    if (const cJSON* v = cJSON_GetObjectItemCaseSensitive(doc.get(), "version");
        v && !wholeNumber(v, version)) {
        version = -1;
    }
    if (version != kFormatVersion) {
        warn("version " + std::to_string(version) + " is not " + std::to_string(kFormatVersion) +
             "; reading it as " + std::to_string(kFormatVersion));
    }
    const cJSON* root = cJSON_GetObjectItemCaseSensitive(doc.get(), "root");
    // When just the timeline is wanted, no nodes are built and a missing root is not an error; the
    // root JSON then serves only to check track ids.
    if (wantNodes) {
        if (!cJSON_IsObject(root)) {
            Log::error("CSLoader: " + file_ + ": no 'root' node object");
            return result;
        }
        // The file is on the chain exactly while its nodes are built. A nested file that includes
        // it again is thus seen as a cycle, while two siblings may both include the same file,
        // because the first has been popped before the second starts.
        chain_.push_back(file_);
        result.root = buildNode(root, "");
        chain_.pop_back();
        if (!result.root) {
            return result;
        }
    }
    if (const cJSON* timeline = cJSON_GetObjectItemCaseSensitive(doc.get(), "timeline")) {
        result.timeline = readTimeline(timeline, root);
    }
    result.ok = true;
    return result;
}

// --- nodes -------------------------------------------------------------------------------

SceneReader::Slot SceneReader::slot(Field field) const {
    // Reads the field index of the node being built, so it may be called only while `buildNode`
    // has `fields_` set.
    return {(*fields_)[static_cast<std::size_t>(field)], fieldName(field)};
}

SceneReader::Slot SceneReader::slot(const cJSON* object, const char* key) {
    // A null item stands for an absent field, and the field readers return false for it without a
    // message. This form is for the members of inner objects and timeline entries, which have no
    // field index.
    return {object ? cJSON_GetObjectItemCaseSensitive(object, key) : nullptr, key};
}

// One pass over the members sorts them into an array by enum value, so later lookups need no name
// comparison and misspelt names are reported once per node. The array points into the parsed
// document and must not outlive it.
void SceneReader::indexFields(const cJSON* json, NodeFields& out) {
    out.fill(nullptr);
    const auto& byName = fieldsByName();
    for (const cJSON* item = json->child; item; item = item->next) {
        if (!item->string) {
            continue;
        }
        auto it = byName.find(std::string_view(item->string));
        if (it == byName.end()) {
            warn("unknown field '" + std::string(item->string) + "' ignored");
            continue;
        }
        // This is a reference into the array, so the assignment at the end of the loop fills the
        // entry itself.
        const cJSON*& slot = out[static_cast<std::size_t>(it->second)];
        if (slot) {
            warn("field '" + std::string(item->string) + "' given twice; the first is used");
            continue;
        }
        slot = item;
    }
}

Node* SceneReader::buildNode(const cJSON* json, const std::string& parentPath) {
    // Nodes are built recursively with shared members, so the path is saved here and put back on
    // both ways out. Without that, messages about a parent's later children would carry the wrong
    // place.
    const std::string previousPath = nodePath_;
    inNode_ = true;
    if (!cJSON_IsObject(json)) {
        nodePath_ = parentPath;
        warn("a child is not an object; skipped");
        nodePath_ = previousPath;
        return nullptr;
    }
    NodeFields fields;
    const NodeFields* previousFields = fields_;
    // From here the field readers see this node's fields. The array is local to this call, so the
    // pointer must go back to the parent's array before returning, or it would dangle.
    fields_ = &fields;
    // The path is known only once the name is read; report the index problems after it.
    const cJSON* nameItem = cJSON_GetObjectItemCaseSensitive(json, "name");
    const std::string name = cJSON_IsString(nameItem) ? nameItem->valuestring : "";
    // A child 'ok' of a root 'panel' is reported as 'panel/ok'. An unnamed root becomes '(root)',
    // so an empty parent path marks the root alone.
    nodePath_ = parentPath.empty() ? (name.empty() ? "(root)" : name) : parentPath + "/" + name;
    indexFields(json, fields);

    // A missing type, or one that is not a string, leaves this default, and the node loads as a
    // plain Node.
    std::string type = "Node";
    string(slot(Field::Type), type);
    std::string givenName;
    const bool named = string(slot(Field::Name), givenName);

    Node* node = makeNode(type);
    if (node) {
        if (named) {
            node->setName(givenName);
        }
        // The size is written after `makeNode` has set pictures and text, so a size given in the
        // file comes last.
        applySizeFields(node);
        applyWidgetFields(node);
        // For a ProjectNode the node here is the root of the nested file, with that file's own
        // values already on it. Fields given by the including file replace them and absent ones
        // leave them alone. The including file's id is stored here too, after `makeNested` has
        // cleared its place.
        applyCommonFields(node);

        if (const cJSON* children = slot(Field::Children).item) {
            if (!cJSON_IsArray(children)) {
                bad("children", "an array of nodes");
            } else {
                const bool nested = type == "ProjectNode";
                // A copy is needed because `buildNode` takes the parent path by reference and
                // overwrites `nodePath_` while it works.
                const std::string path = nodePath_;
                for (const cJSON* c = children->child; c; c = c->next) {
                    if (Node* child = buildNode(c, path)) {
                        if (nested) {
                            // The mark tells `collectIds` in the timeline code that this child
                            // answers to the including file's timeline, although it hangs below
                            // the nested file's root.
                            SceneNodeData::ensure(child)->setAddedByIncluder(true);
                        }
                        node->addChild(child);
                    }
                }
            }
        }
    }
    fields_ = previousFields;
    nodePath_ = previousPath;
    return node;
}

// Creates the node and applies the fields that belong to its type alone; size, widget and common
// fields follow in `buildNode`. An unknown type still gives a Node, so its position and its
// children are not lost.
Node* SceneReader::makeNode(const std::string& type) {
    if (type == "Node") {
        return Node::create();
    }
    if (type == "Sprite") {
        Sprite* sprite = Sprite::create();
        ScenePicture pic;
        if (picture(slot(Field::Picture), pic)) {
            pic.applyTo(sprite);
        }
        bool flip = false;
        if (boolean(slot(Field::FlipX), flip)) {
            sprite->setFlippedX(flip);
        }
        if (boolean(slot(Field::FlipY), flip)) {
            sprite->setFlippedY(flip);
        }
        return sprite;
    }
    if (type == "LayerColor") {
        return LayerColor::create();
    }
    if (type == "ImageView") {
        ui::ImageView* image = ui::ImageView::create();
        ScenePicture pic;
        if (picture(slot(Field::Picture), pic)) {
            pic.loadSheet();
            image->loadTexture(pic.name, pic.resType());
        }
        bool on = false;
        if (boolean(slot(Field::Scale9), on)) {
            image->setScale9Enabled(on);
        }
        float insets[4];
        // This field has no reader of its own, so the absent case and the message for a wrong
        // value are handled here.
        if (const cJSON* item = slot(Field::CapInsets).item) {
            if (numberArray(item, 4, insets)) {
                image->setCapInsets(Rect(insets[0], insets[1], insets[2], insets[3]));
            } else {
                bad("capInsets", "[x, y, width, height]");
            }
        }
        return image;
    }
    if (type == "Button") {
        ui::Button* button = ui::Button::create();
        // One variable serves the three pictures in turn. That works because `picture` starts from
        // a blank value on success and the variable is used only after it returned true.
        ScenePicture pic;
        if (picture(slot(Field::Pressed), pic)) {
            pic.loadSheet();
            button->loadTexturePressed(pic.name, pic.resType());
        }
        if (picture(slot(Field::Disabled), pic)) {
            pic.loadSheet();
            button->loadTextureDisabled(pic.name, pic.resType());
        }
        if (picture(slot(Field::Normal), pic)) {
            pic.loadSheet();
            button->loadTextureNormal(pic.name, pic.resType());
        }
        bool on = false;
        if (boolean(slot(Field::Scale9), on)) {
            button->setScale9Enabled(on);
        }
        if (boolean(slot(Field::ZoomOnPress), on)) {
            button->setPressedActionEnabled(on);
        }
        float zoom = 0;
        if (number(slot(Field::ZoomScale), zoom)) {
            button->setZoomScale(zoom);
        }
        // The title is an inner object outside the field index, so its members are looked up by
        // name, and a member with an unknown name gets no warning.
        if (const cJSON* title = slot(Field::Title).item) {
            if (!cJSON_IsObject(title)) {
                bad("title", "an object");
            } else {
                std::string text;
                float fontSize = 0;
                Color3B color;
                if (string(slot(title, "text"), text)) {
                    button->setTitleText(text);
                }
                if (string(slot(title, "font"), text)) {
                    button->setTitleFontName(text);
                }
                if (number(slot(title, "fontSize"), fontSize)) {
                    button->setTitleFontSize(fontSize);
                }
                if (color3(slot(title, "color"), color)) {
                    button->setTitleColor(color);
                }
            }
        }
        return button;
    }
    if (type == "Text") {
        ui::Text* text = ui::Text::create();
        std::string s;
        float fontSize = 0;
        Color4B color;
        int pick = 0;
        if (string(slot(Field::Font), s)) {
            text->setFontName(s);
        }
        if (number(slot(Field::FontSize), fontSize)) {
            text->setFontSize(fontSize);
        }
        if (string(slot(Field::Text), s)) {
            text->setString(s);
        }
        if (color4(slot(Field::TextColor), color)) {
            text->setTextColor(color);
        }
        if (choice(slot(Field::HAlign), {"left", "center", "right"}, pick)) {
            // `choice` returns the position in the list, and the cast makes it the enum value, so
            // 'center' gives 1. The names must stay in the order of the enumerators; the same
            // holds for the other casts from a choice in this code.
            text->setTextHorizontalAlignment(static_cast<ui::TextHAlignment>(pick));
        }
        if (choice(slot(Field::VAlign), {"top", "center", "bottom"}, pick)) {
            text->setTextVerticalAlignment(static_cast<ui::TextVAlignment>(pick));
        }
        if (const cJSON* outline = slot(Field::Outline).item) {
            if (!cJSON_IsObject(outline)) {
                bad("outline", "an object");
            } else {
                // The presence of the object turns the outline on, and these are its defaults. The
                // results of the readers can be ignored because a missing or wrong member leaves
                // its variable unchanged: an empty object gives a black outline of width 1.
                int width = 1;
                Color4B c(0, 0, 0, 255);
                color4(slot(outline, "color"), c);
                integer(slot(outline, "size"), width);
                text->enableOutline(c, width);
            }
        }
        if (const cJSON* shadow = slot(Field::Shadow).item) {
            if (!cJSON_IsObject(shadow)) {
                bad("shadow", "an object");
            } else {
                Color4B c(0, 0, 0, 255);
                // As with the outline, an empty object still enables the effect: black, shifted by
                // (2, -2), without blur. The offset is then passed on in a Size because that is
                // the type of the setter's argument.
                Vec2 offset(2, -2);
                int blur = 0;
                color4(slot(shadow, "color"), c);
                vec2(slot(shadow, "offset"), offset);
                integer(slot(shadow, "blur"), blur);
                text->enableShadow(c, Size(offset.x, offset.y), blur);
            }
        }
        return text;
    }
    if (type == "TextBMFont") {
        ui::TextBMFont* text = ui::TextBMFont::create();
        std::string s;
        if (string(slot(Field::Font), s)) {
            text->setFntFile(s);
        }
        if (string(slot(Field::Text), s)) {
            text->setString(s);
        }
        return text;
    }
    if (type == "LoadingBar") {
        ui::LoadingBar* bar = ui::LoadingBar::create();
        ScenePicture pic;
        if (picture(slot(Field::Picture), pic)) {
            pic.loadSheet();
            bar->loadTexture(pic.name, pic.resType());
        }
        int direction = 0;
        if (choice(slot(Field::Direction), {"left", "right"}, direction)) {
            bar->setDirection(static_cast<ui::LoadingBarDirection>(direction));
        }
        float percent = 0;
        if (number(slot(Field::Percent), percent)) {
            bar->setPercent(percent);
        }
        return bar;
    }
    if (type == "Panel" || type == "Layout") {
        return ui::Layout::create();
    }
    if (type == "ScrollView") {
        ui::ScrollView* view = ui::ScrollView::create();
        int direction = 0;
        if (choice(slot(Field::Direction), {"none", "vertical", "horizontal", "both"}, direction)) {
            view->setDirection(static_cast<ui::ScrollViewDirection>(direction));
        }
        bool on = false;
        if (boolean(slot(Field::Bounce), on)) {
            view->setBounceEnabled(on);
        }
        if (boolean(slot(Field::Inertia), on)) {
            view->setInertiaScrollEnabled(on);
        }
        return view;
    }
    if (type == "ProjectNode") {
        return makeNested();
    }
    if (type == "Particle" || type == "Skeleton") {
        // These types become plain nodes that just record their type and file name in the attached
        // data, where other code can read them.
        Node* node = Node::create();
        SceneNodeData* data = SceneNodeData::ensure(node);
        data->setKind(type);
        std::string file;
        if (string(slot(Field::File), file)) {
            data->setFile(file);
        }
        return node;
    }
    warn("unknown type '" + type + "'; loaded as a plain Node");
    return Node::create();
}

// Gives back a node in each case: the root of the nested file, or an empty Node when that file is
// missing, unreadable, part of a cycle or too deep. The place in the tree, the including file's
// fields and its extra children are therefore kept.
Node* SceneReader::makeNested() {
    std::string nested;
    Node* root = nullptr;
    std::shared_ptr<const TimelineData> timeline;
    if (!string(slot(Field::File), nested) || nested.empty()) {
        warn("ProjectNode without a 'file'; loaded as an empty Node");
    } else if (std::find(chain_.begin(), chain_.end(), nested) != chain_.end()) {
        std::string cycle;
        for (const std::string& f : chain_) {
            cycle += f + " -> ";
        }
        // If a includes b and b includes a, the message shows 'a -> b -> a'.
        fail("include cycle " + cycle + nested + "; loaded as an empty Node");
    } else if (chain_.size() >= kMaxNesting) {
        warn("'" + nested + "' is nested more than " + std::to_string(kMaxNesting) +
             " files deep; loaded as an empty Node");
    } else {
        // The inner root is autoreleased, so it outlives `inner` until its parent takes it.
        Result inner = SceneReader(chain_, nested).run(true);
        root = inner.root.get();
        timeline = inner.timeline;
    }
    if (!root) {
        root = Node::create();
    }
    SceneNodeData* data = SceneNodeData::ensure(root);
    // The nested reader stored the root's id as its node id; it moves aside to make room for the
    // id given by the including file. With inner id 1 and a ProjectNode id of 7, the data ends
    // with root id 1 and node id 7. Without an outer id it stays at `kNoId`, so the inner 1 cannot
    // be taken for an id of the outer file.
    data->setRootNodeId(data->getNodeId());
    data->setNodeId(SceneNodeData::kNoId);
    data->setNestedRoot(true);
    data->setKind("ProjectNode");
    data->setFile(nested);
    if (timeline) {
        // The timeline is made but not run. It can be reached both through the node data and as
        // the node's user object.
        ActionTimeline* action = ActionTimeline::create(timeline);
        data->setTimeline(action);
        root->setUserObject(action);
    }
    return root;
}

void SceneReader::applySizeFields(Node* node) {
    Size s;
    if (size(slot(Field::Size), s)) {
        node->setContentSize(s);
    }
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
        bool adapt = false;
        // Only true has an effect; false leaves the widget as it was created.
        if (boolean(slot(Field::AdaptSize), adapt) && adapt) {
            widget->ignoreContentAdaptWithSize(true);
        }
    }
    if (auto* view = dynamic_cast<ui::ScrollView*>(node)) {
        if (size(slot(Field::InnerSize), s)) {
            view->setInnerContainerSize(s);
        }
    }
}

void SceneReader::applyWidgetFields(Node* node) {
    auto* widget = dynamic_cast<ui::Widget*>(node);
    // A widget field on a node that is not a widget is passed over without a message, since
    // `indexFields` warns about unknown names and not about fields that do not fit the type.
    if (!widget) {
        return;
    }
    bool on = false;
    if (boolean(slot(Field::TouchEnabled), on)) {
        widget->setTouchEnabled(on);
    }
    if (boolean(slot(Field::SwallowTouches), on)) {
        widget->setSwallowTouches(on);
    }
    if (boolean(slot(Field::Enabled), on)) {
        widget->setEnabled(on);
    }
    auto* layout = dynamic_cast<ui::Layout*>(node);
    if (!layout) {
        return;
    }
    Color3B color;
    if (color3(slot(Field::BackgroundColor), color)) {
        // Giving a colour also switches the background to a solid fill, so the file needs no
        // separate field for that.
        layout->setBackGroundColorType(ui::BackGroundColorType::Solid);
        layout->setBackGroundColor(color);
    }
    int opacity = 0;
    if (integer(slot(Field::BackgroundOpacity), opacity)) {
        // The range is tested before the narrowing cast, which would turn 256 into 0.
        if (opacity < 0 || opacity > 255) {
            bad("backgroundOpacity", "0..255");
        } else {
            layout->setBackGroundColorOpacity(static_cast<uint8_t>(opacity));
        }
    }
    ScenePicture pic;
    if (picture(slot(Field::BackgroundImage), pic)) {
        pic.loadSheet();
        layout->setBackGroundImage(pic.name, pic.resType());
    }
    if (boolean(slot(Field::BackgroundScale9), on)) {
        layout->setBackGroundImageScale9Enabled(on);
    }
    if (boolean(slot(Field::Clipping), on)) {
        layout->setClippingEnabled(on);
    }
    int type = 0;
    if (choice(slot(Field::Layout), {"absolute", "vertical", "horizontal", "relative"}, type)) {
        layout->setLayoutType(static_cast<ui::LayoutType>(type));
    }
}

void SceneReader::applyCommonFields(Node* node) {
    int i = 0;
    float f = 0;
    bool b = false;
    Vec2 v;
    Color3B c;
    // Editor nodes pass their opacity and colour down, so fading a panel fades what is on it.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    if (integer(slot(Field::Tag), i)) {
        node->setTag(i);
    }
    if (vec2(slot(Field::Anchor), v)) {
        node->setAnchorPoint(v);
    }
    if (vec2(slot(Field::Position), v)) {
        node->setPosition(v);
    }
    if (scale(slot(Field::Scale), v)) {
        node->setScale(v.x, v.y);
    }
    if (number(slot(Field::Rotation), f)) {
        node->setRotation(f);
    }
    if (vec2(slot(Field::Skew), v)) {
        node->setSkewX(v.x);
        node->setSkewY(v.y);
    }
    if (boolean(slot(Field::Visible), b)) {
        node->setVisible(b);
    }
    if (integer(slot(Field::Opacity), i)) {
        if (i < 0 || i > 255) {
            bad("opacity", "0..255");
        } else {
            node->setOpacity(static_cast<uint8_t>(i));
        }
    }
    if (color3(slot(Field::Color), c)) {
        node->setColor(c);
    }
    if (integer(slot(Field::ZOrder), i)) {
        node->setLocalZOrder(i);
    }
    std::string custom;
    if (string(slot(Field::CustomData), custom)) {
        ComExtensionData* data = ComExtensionData::create();
        data->setCustomProperty(custom);
        node->addComponent(data);
    }
    if (integer(slot(Field::Id), i)) {
        // Negative ids are refused because -1 is `kNoId`, the mark for a node without an id.
        if (i < 0) {
            bad("id", "a whole number of at least 0");
        } else if (!ids_.insert(i).second) {
            warn("id " + std::to_string(i) + " is used twice; the timeline animates the first");
        } else {
            SceneNodeData::ensure(node)->setNodeId(i);
        }
    }
}

// --- timeline ----------------------------------------------------------------------------

std::shared_ptr<const TimelineData> SceneReader::readTimeline(const cJSON* json,
                                                              const cJSON* root) {
    // Messages now name `where_` instead of a node path. It has to be kept up to date by hand in
    // the timeline code.
    inNode_ = false;
    where_ = "timeline";
    if (!cJSON_IsObject(json)) {
        warn("is not an object; ignored");
        return nullptr;
    }
    auto data = std::make_shared<TimelineData>();
    // A value of -1 means that no usable duration was given, and the last frame found below then
    // decides.
    int duration = -1;
    if (integer(slot(json, "duration"), duration) && duration < 0) {
        bad("duration", "a whole number of at least 0");
        duration = -1;
    }
    float speed = 1;
    if (number(slot(json, "speed"), speed)) {
        if (speed < 0) {
            bad("speed", "a number of at least 0");
        } else {
            data->speed = speed;
        }
    }

    std::set<int> fileIds;
    // A root that is missing or not an object gives an empty set. Without a root the check of the
    // track ids is skipped, so such a file does not warn for each track.
    collectFileIds(root, fileIds);
    int lastFrame = 0;
    if (const cJSON* tracks = slot(json, "tracks").item) {
        if (!cJSON_IsArray(tracks)) {
            bad("tracks", "an array");
        } else {
            std::size_t index = 0;
            // The index also counts the tracks that are dropped, so the number in a message
            // matches the position in the file.
            for (const cJSON* t = tracks->child; t; t = t->next, ++index) {
                TimelineData::Track track;
                if (!readTrack(t, index, track)) {
                    continue;
                }
                if (root && !fileIds.contains(track.nodeId)) {
                    // `readTrack` left `where_` at its last key frame, so it is set back to the
                    // track. The track is kept after the warning; on playback it simply finds no
                    // node.
                    where_ = "timeline track " + std::to_string(index);
                    warn("no node has id " + std::to_string(track.nodeId));
                }
                // `readTrack` succeeds only with at least one key and sorts the keys by frame, so
                // the last element exists and holds the highest frame.
                lastFrame = std::max(lastFrame, track.keys.back().frame);
                data->tracks.push_back(std::move(track));
            }
        }
    }
    where_ = "timeline";
    if (const cJSON* events = slot(json, "events").item) {
        if (!cJSON_IsArray(events)) {
            bad("events", "an array");
        } else {
            for (const cJSON* e = events->child; e; e = e->next) {
                TimelineData::FrameEvent event;
                const cJSON* name = cJSON_IsObject(e) ? slot(e, "name").item : nullptr;
                // The object test comes first and cuts the condition short, so members are looked
                // up only in an object. A bad event is dropped alone and the others stay.
                if (!cJSON_IsObject(e) || !wholeNumber(slot(e, "frame").item, event.frame) ||
                    event.frame < 0 || !cJSON_IsString(name)) {
                    bad("events", "a list of {\"frame\": n, \"name\": \"...\"}");
                    continue;
                }
                event.name = name->valuestring;
                lastFrame = std::max(lastFrame, event.frame);
                data->events.push_back(std::move(event));
            }
            // `ActionTimeline::fireEvents` searches the events by frame and needs them in order.
            // The stable sort lets events on the same frame fire in the order of the file.
            std::stable_sort(data->events.begin(), data->events.end(),
                             [](const auto& a, const auto& b) { return a.frame < b.frame; });
        }
    }
    // With keys up to frame 45 and an event on frame 60, a file without a duration gets 60. A
    // given 30 grows to 60 with a warning, so no key or event lies beyond the end of the timeline.
    if (duration < 0) {
        duration = lastFrame;
    } else if (lastFrame > duration) {
        warn("a key frame or event lies at frame " + std::to_string(lastFrame) +
             ", after the duration " + std::to_string(duration) + "; the duration grows to it");
        duration = lastFrame;
    }
    data->duration = duration;

    if (const cJSON* animations = slot(json, "animations").item) {
        if (!cJSON_IsArray(animations)) {
            bad("animations", "an array");
        } else {
            for (const cJSON* a = animations->child; a; a = a->next) {
                TimelineData::AnimationInfo info;
                const cJSON* name = cJSON_IsObject(a) ? slot(a, "name").item : nullptr;
                // Animations are read after the duration is settled because their end is checked
                // against it. A start equal to the end is accepted and makes an animation of one
                // frame.
                if (!cJSON_IsString(name) || !wholeNumber(slot(a, "start").item, info.startFrame) ||
                    !wholeNumber(slot(a, "end").item, info.endFrame) || info.startFrame < 0 ||
                    info.endFrame < info.startFrame || info.endFrame > duration) {
                    bad("animations",
                        "a list of {\"name\": \"...\", \"start\": n, \"end\": m} with "
                        "0 <= n <= m <= duration");
                    continue;
                }
                info.name = name->valuestring;
                data->animations.push_back(std::move(info));
            }
        }
    }
    return data;
}

// One bad key frame drops the whole track, since leaving it out would change the movement between
// its neighbours. On false `out` may be half filled, and the caller throws it away.
bool SceneReader::readTrack(const cJSON* json, std::size_t index, TimelineData::Track& out) {
    where_ = "timeline track " + std::to_string(index);
    if (!cJSON_IsObject(json)) {
        warn("is not an object; skipped");
        return false;
    }
    if (!wholeNumber(slot(json, "node").item, out.nodeId) || out.nodeId < 0) {
        warn("needs 'node', the id of the node it animates; skipped");
        return false;
    }
    const cJSON* property = slot(json, "property").item;
    const std::string propertyName = cJSON_IsString(property) ? property->valuestring : "";
    if (!TimelineData::propertyFromName(propertyName, out.property)) {
        warn("unknown property '" + propertyName + "'; skipped");
        return false;
    }
    const cJSON* keys = slot(json, "keys").item;
    if (!cJSON_IsArray(keys) || cJSON_GetArraySize(keys) == 0) {
        warn("needs a non-empty 'keys' array; skipped");
        return false;
    }
    std::size_t k = 0;
    for (const cJSON* key = keys->child; key; key = key->next, ++k) {
        where_ = "timeline track " + std::to_string(index) + " key " + std::to_string(k);
        TimelineData::KeyFrame frame;
        if (!cJSON_IsObject(key) || !wholeNumber(slot(key, "frame").item, frame.frame) ||
            frame.frame < 0) {
            warn("needs a 'frame' of at least 0; track skipped");
            return false;
        }
        if (!readKeyValue(key, out.property, frame)) {
            return false;
        }
        std::string ease;
        if (string(slot(key, "ease"), ease) && !TimelineData::easeFromName(ease, frame.ease)) {
            warn("unknown ease '" + ease + "'; linear used");
        }
        out.keys.push_back(std::move(frame));
    }
    // `applyTrack` finds its key by binary search, so the keys must be in order. Sorting also
    // brings equal frames next to each other, and comparing neighbours is then enough to find
    // duplicates.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    for (std::size_t i = 1; i < out.keys.size(); ++i) {
        // Two keys on one frame would leave the value on that frame open, so the track is refused
        // rather than one of them picked.
        if (out.keys[i].frame == out.keys[i - 1].frame) {
            where_ = "timeline track " + std::to_string(index);
            warn("two key frames on frame " + std::to_string(out.keys[i].frame) + "; skipped");
            return false;
        }
    }
    return true;
}

// Checks the value against the property and stores it as up to three floats, or as a picture. On a
// false return the message has been written here or in `picture`, so the caller just gives up the
// track.
bool SceneReader::readKeyValue(const cJSON* json, TimelineData::Property property,
                               TimelineData::KeyFrame& out) {
    const Slot value = slot(json, "value");
    const cJSON* item = value.item;
    using P = TimelineData::Property;
    bool ok = false;
    std::string expected;
    switch (property) {
    case P::Position:
    case P::Skew:
        expected = "[x, y]";
        ok = numberArray(item, 2, out.values);
        break;
    case P::Scale:
        expected = "a number or [x, y]";
        ok = numberArray(item, 2, out.values) || finiteNumber(item, out.values[0]);
        // A single number scales both axes, so 1.5 becomes (1.5, 1.5).
        if (ok && cJSON_IsNumber(item)) {
            out.values[1] = out.values[0];
        }
        break;
    case P::Rotation:
        expected = "a number";
        ok = finiteNumber(item, out.values[0]);
        break;
    case P::Opacity:
        expected = "0..255";
        // Fractions are accepted here, unlike in a node's own opacity field, as playback works in
        // floats and rounds when it writes to the node.
        ok = finiteNumber(item, out.values[0]) && out.values[0] >= 0 && out.values[0] <= 255;
        break;
    case P::ZOrder: {
        expected = "a whole number";
        int z = 0;
        ok = wholeNumber(item, z);
        out.values[0] = float(z);
        break;
    }
    case P::Color: {
        expected = "[r, g, b] of 0..255";
        uint8_t c[3];
        ok = byteArray(item, 3, c);
        for (int i = 0; i < 3 && ok; ++i) {
            out.values[i] = c[i];
        }
        break;
    }
    case P::Visible:
        expected = "true or false";
        ok = cJSON_IsBool(item);
        // Stored as 1 or 0, which `applyTrack` turns back into a flag by comparing with zero.
        out.values[0] = cJSON_IsTrue(item) ? 1.0f : 0.0f;
        break;
    case P::Picture:
        // `picture` says nothing about an absent field, so a missing value needs its own message
        // here.
        if (!item) {
            bad("value", "a picture object; track skipped");
            return false;
        }
        if (!picture(value, out.picture)) {
            return false;
        }
        // Loading the sheet while reading means that a change of picture during playback finds the
        // frames already in the cache.
        out.picture.loadSheet();
        return true;
    }
    if (!ok) {
        bad("value", expected + "; track skipped");
    }
    return ok;
}

// --- field readers -----------------------------------------------------------------------

void SceneReader::report(LogLevel level, const std::string& what) {
    // A typical line reads: CSLoader: popup.csb: node 'panel/ok': 'tag' should be a whole number.
    // When no place is set, as for a wrong version, the file name stands alone.
    const std::string where = inNode_ ? "node '" + nodePath_ + "'" : where_;
    Log::write(level, "CSLoader: " + file_ + (where.empty() ? "" : ": " + where) + ": " + what);
}

void SceneReader::warn(const std::string& what) {
    report(LogLevel::Warning, what);
}

void SceneReader::fail(const std::string& what) {
    report(LogLevel::Error, what);
}

void SceneReader::bad(const char* key, const std::string& expected) {
    warn("'" + std::string(key) + "' should be " + expected);
}

// The readers below share this contract: an absent field returns false in silence, a wrong one
// returns false with a warning, and `out` is written only on success. Callers can therefore
// preload a default or call a setter only on true.
bool SceneReader::number(Slot s, float& out) {
    if (!s.item) {
        return false;
    }
    if (!finiteNumber(s.item, out)) {
        bad(s.key, "a number");
        return false;
    }
    return true;
}

bool SceneReader::integer(Slot s, int& out) {
    if (!s.item) {
        return false;
    }
    if (!wholeNumber(s.item, out)) {
        bad(s.key, "a whole number");
        return false;
    }
    return true;
}

bool SceneReader::boolean(Slot s, bool& out) {
    if (!s.item) {
        return false;
    }
    // Just the JSON literals true and false count; 0, 1 and quoted words are refused.
    if (!cJSON_IsBool(s.item)) {
        bad(s.key, "true or false");
        return false;
    }
    out = cJSON_IsTrue(s.item);
    return true;
}

bool SceneReader::string(Slot s, std::string& out) {
    if (!s.item) {
        return false;
    }
    if (!cJSON_IsString(s.item)) {
        bad(s.key, "a string");
        return false;
    }
    out = s.item->valuestring;
    return true;
}

bool SceneReader::vec2(Slot s, Vec2& out) {
    if (!s.item) {
        return false;
    }
    float v[2];
    if (!numberArray(s.item, 2, v)) {
        bad(s.key, "[x, y]");
        return false;
    }
    out = Vec2(v[0], v[1]);
    return true;
}

bool SceneReader::size(Slot s, Size& out) {
    if (!s.item) {
        return false;
    }
    float v[2];
    // Zero is a valid width or height; one negative side refuses the whole size.
    if (!numberArray(s.item, 2, v) || v[0] < 0 || v[1] < 0) {
        bad(s.key, "[width, height], neither negative");
        return false;
    }
    out = Size(v[0], v[1]);
    return true;
}

bool SceneReader::scale(Slot s, Vec2& out) {
    if (!s.item) {
        return false;
    }
    float v[2];
    // The plain number is tried first and sets both axes, so 2 gives (2, 2). The warning comes
    // only after the pair has failed as well.
    if (finiteNumber(s.item, v[0])) {
        out = Vec2(v[0], v[0]);
        return true;
    }
    if (!numberArray(s.item, 2, v)) {
        bad(s.key, "a number or [x, y]");
        return false;
    }
    out = Vec2(v[0], v[1]);
    return true;
}

bool SceneReader::color3(Slot s, Color3B& out) {
    if (!s.item) {
        return false;
    }
    uint8_t c[3];
    if (!byteArray(s.item, 3, c)) {
        bad(s.key, "[r, g, b] of 0..255");
        return false;
    }
    out = Color3B(c[0], c[1], c[2]);
    return true;
}

bool SceneReader::color4(Slot s, Color4B& out) {
    if (!s.item) {
        return false;
    }
    // Alpha starts at full, and a list of three leaves it there: [255, 0, 0] gives (255, 0, 0,
    // 255). A value that is not an array counts as length 0 and is refused.
    uint8_t c[4] = {0, 0, 0, 255};
    const int n = cJSON_IsArray(s.item) ? cJSON_GetArraySize(s.item) : 0;
    if ((n != 3 && n != 4) || !byteArray(s.item, std::size_t(n), c)) {
        bad(s.key, "[r, g, b] or [r, g, b, a] of 0..255");
        return false;
    }
    out = Color4B(c[0], c[1], c[2], c[3]);
    return true;
}

bool SceneReader::picture(Slot s, ScenePicture& out) {
    if (!s.item) {
        return false;
    }
    const bool object = cJSON_IsObject(s.item);
    const cJSON* file = object ? cJSON_GetObjectItemCaseSensitive(s.item, "file") : nullptr;
    const cJSON* frame = object ? cJSON_GetObjectItemCaseSensitive(s.item, "frame") : nullptr;
    const cJSON* plist = object ? cJSON_GetObjectItemCaseSensitive(s.item, "plist") : nullptr;
    // True when exactly one of 'file' and 'frame' is present: neither gives no picture, and both
    // would be ambiguous. A 'plist' is accepted only beside 'frame', since an image file has no
    // sheet to load.
    const bool oneName = object && (file != nullptr) != (frame != nullptr);
    if (!oneName || (file && !cJSON_IsString(file)) || (frame && !cJSON_IsString(frame)) ||
        (plist && (!cJSON_IsString(plist) || !frame))) {
        bad(s.key, "{\"file\": \"...\"} or {\"frame\": \"...\", \"plist\": \"...\"}");
        return false;
    }
    // Starting from a blank picture clears what the caller's variable held, so the sheet of an
    // earlier picture cannot stick to one that names none.
    out = ScenePicture();
    out.kind = file ? ScenePicture::Kind::File : ScenePicture::Kind::Frame;
    out.name = (file ? file : frame)->valuestring;
    if (plist) {
        out.plist = plist->valuestring;
    }
    return true;
}

// Gives the position of the string in `names`, compared exactly, with upper and lower case
// distinct. Callers cast the position to an enum, so the order of the list is part of its meaning.
bool SceneReader::choice(Slot s, std::initializer_list<const char*> names, int& out) {
    std::string value;
    if (!string(s, value)) {
        return false;
    }
    int i = 0;
    for (const char* name : names) {
        if (value == name) {
            out = i;
            return true;
        }
        ++i;
    }
    // The message is built from the same list that was searched, so the two cannot drift apart.
    std::string expected;
    for (const char* n : names) {
        expected += (expected.empty() ? "\"" : ", \"") + std::string(n) + "\"";
    }
    bad(s.key, "one of " + expected);
    return false;
}

} // namespace engine
