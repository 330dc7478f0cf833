/*
 * Checks the structure of a scene on its cJSON tree and throws a SourceError at the first problem.
 * SceneCheck::check parses the text and checks the top level, then a Checker walks the nodes from
 * the root and after them the timeline. The walk collects the node ids in ids_, and the tracks are
 * looked up there, so the nodes have to come first.
 */
#include "tools/assetc/SceneCheck.h"

#include "engine/scene/SceneReader.h"
#include "tools/assetc/JsonSource.h"
#include "tools/assetc/SourceError.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace assetc {
namespace {

// The spellings "type" may have, compared with case; a node without a type passes.
constexpr std::string_view kTypes[] = {
    "Node",       "Sprite", "LayerColor", "ImageView",  "Button",      "Text",     "TextBMFont",
    "LoadingBar", "Panel",  "Layout",     "ScrollView", "ProjectNode", "Particle", "Skeleton"};

// The fields of a node are the ones the game's scene reader knows.
bool isNodeField(std::string_view word) {
    using Field = engine::SceneReader::Field;
    // Counts from 0 up to Field::Count, so it relies on the reader's fields being numbered without
    // gaps.
    for (int f = 0; f < static_cast<int>(Field::Count); ++f) {
        if (word == engine::SceneReader::fieldName(static_cast<Field>(f))) {
            return true;
        }
    }
    return false;
}

// What a track of the timeline may change.
constexpr std::string_view kProperties[] = {"position", "scale",   "rotation", "skew",  "opacity",
                                            "color",    "visible", "picture",  "zOrder"};

// N is taken from the array passed in, so lists of different lengths share this search.
template <std::size_t N> bool among(std::string_view word, const std::string_view (&list)[N]) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Takes 3 and 3.0 but not 3.5. A missing item is not a number to cJSON and is refused too. The
// limit of 1e9 keeps the cast inside int, and out is written only on success.
bool wholeNumber(const cJSON* item, int& out) {
    if (!cJSON_IsNumber(item) || std::floor(item->valuedouble) != item->valuedouble ||
        std::fabs(item->valuedouble) > 1e9) {
        return false;
    }
    out = static_cast<int>(item->valuedouble);
    return true;
}

// Serves one file: node fills ids_ over the whole tree, then timeline reads it.
class Checker {
public:
    explicit Checker(const std::string& file) : file_(file) {}

    // Checks a node and, depth first, everything below it. The path names it in messages: an
    // unnamed third child of the root Table is "Table/(child 2)", as the index counts from 0.
    void node(const cJSON* json, const std::string& parentPath, int index) {
        const cJSON* nameItem = cJSON_GetObjectItemCaseSensitive(json, "name");
        const std::string name = cJSON_IsString(nameItem) ? nameItem->valuestring : "";
        const std::string label = name.empty() ? "(child " + std::to_string(index) + ")" : name;
        const std::string path =
            parentPath.empty() ? (name.empty() ? "(root)" : name) : parentPath + "/" + label;
        // Tested only after the path is made, so that this message can name the place as well.
        if (!cJSON_IsObject(json)) {
            fail("node '" + path + "' is not an object");
        }
        // Walks the members themselves, since looking up known names would not show an unknown
        // one.
        for (const cJSON* field = json->child; field; field = field->next) {
            if (!isNodeField(field->string)) {
                fail("node '" + path + "': unknown field '" + field->string + "'");
            }
        }
        // A name may be left out, but not be of another kind.
        if (nameItem && !cJSON_IsString(nameItem)) {
            fail("node '" + path + "': 'name' should be a string");
        }
        if (const cJSON* type = cJSON_GetObjectItemCaseSensitive(json, "type")) {
            if (!cJSON_IsString(type) || !among(type->valuestring, kTypes)) {
                fail("node '" + path + "': unknown type " +
                     (cJSON_IsString(type) ? "'" + std::string(type->valuestring) + "'"
                                           : std::string("(not a string)")));
            }
        }
        if (const cJSON* idItem = cJSON_GetObjectItemCaseSensitive(json, "id")) {
            int id = 0;
            if (!wholeNumber(idItem, id) || id < 0) {
                fail("node '" + path + "': 'id' should be a whole number of at least 0");
            }
            // Ids are unique over the whole scene, not just among siblings; nodes without an id
            // take no part.
            if (auto seen = ids_.find(id); seen != ids_.end()) {
                fail("node '" + path + "': id " + std::to_string(id) + " is taken by '" +
                     seen->second + "'");
            }
            // Entered before the children are visited, so a child with its parent's id is caught.
            // The path is kept to name the first holder of an id in the message about the second.
            ids_.emplace(id, path);
        }
        if (const cJSON* children = cJSON_GetObjectItemCaseSensitive(json, "children")) {
            if (!cJSON_IsArray(children)) {
                fail("node '" + path + "': 'children' should be an array of nodes");
            }
            int i = 0;
            for (const cJSON* child = children->child; child; child = child->next) {
                node(child, path, i++);
            }
        }
    }

    void timeline(const cJSON* json) {
        if (!cJSON_IsObject(json)) {
            fail("'timeline' should be an object");
        }
        // Stays -1 when no duration is given, which leaves the ends of the animations without an
        // upper limit.
        int duration = -1;
        if (const cJSON* d = cJSON_GetObjectItemCaseSensitive(json, "duration");
            d && (!wholeNumber(d, duration) || duration < 0)) {
            fail("timeline: 'duration' should be a whole number of at least 0");
        }
        const cJSON* tracks = cJSON_GetObjectItemCaseSensitive(json, "tracks");
        if (tracks && !cJSON_IsArray(tracks)) {
            fail("timeline: 'tracks' should be an array");
        }
        int index = 0;
        // Missing tracks count as an empty list.
        for (const cJSON* t = tracks ? tracks->child : nullptr; t; t = t->next, ++index) {
            track(t, "timeline: track " + std::to_string(index));
        }
        const cJSON* animations = cJSON_GetObjectItemCaseSensitive(json, "animations");
        if (animations && !cJSON_IsArray(animations)) {
            fail("timeline: 'animations' should be an array");
        }
        for (const cJSON* a = animations ? animations->child : nullptr; a; a = a->next) {
            const cJSON* name = cJSON_GetObjectItemCaseSensitive(a, "name");
            int start = 0;
            int end = 0;
            // With a duration of 60, an animation from 10 to 60 passes and one from 10 to 61
            // fails; start and end may be equal.
            if (!cJSON_IsString(name) ||
                !wholeNumber(cJSON_GetObjectItemCaseSensitive(a, "start"), start) ||
                !wholeNumber(cJSON_GetObjectItemCaseSensitive(a, "end"), end) || start < 0 ||
                end < start || (duration >= 0 && end > duration)) {
                fail("timeline: an animation should be {\"name\", \"start\", \"end\"} with "
                     "0 <= start <= end <= duration");
            }
        }
    }

private:
    // Looks the node up in ids_, so it gives a right answer only after the whole tree has been
    // walked.
    void track(const cJSON* json, const std::string& where) {
        int nodeId = 0;
        // A negative id needs no test of its own: node lets none into ids_, so the lookup below
        // refuses it.
        if (!cJSON_IsObject(json) ||
            !wholeNumber(cJSON_GetObjectItemCaseSensitive(json, "node"), nodeId)) {
            fail(where + ": 'node' should be the id of a node");
        }
        if (!ids_.count(nodeId)) {
            fail(where + ": no node has id " + std::to_string(nodeId));
        }
        const cJSON* property = cJSON_GetObjectItemCaseSensitive(json, "property");
        if (!cJSON_IsString(property) || !among(property->valuestring, kProperties)) {
            fail(where + ": unknown property");
        }
        const cJSON* keys = cJSON_GetObjectItemCaseSensitive(json, "keys");
        if (!cJSON_IsArray(keys) || !keys->child) {
            fail(where + ": 'keys' should be a non-empty array");
        }
        // Key frames may come in any order; the set is there to find two on the same frame.
        std::set<int> frames;
        for (const cJSON* key = keys->child; key; key = key->next) {
            int frame = 0;
            // The value only has to be present; its kind is not looked at.
            if (!cJSON_IsObject(key) ||
                !wholeNumber(cJSON_GetObjectItemCaseSensitive(key, "frame"), frame) || frame < 0 ||
                !cJSON_GetObjectItemCaseSensitive(key, "value")) {
                fail(where + ": a key frame should be {\"frame\": n >= 0, \"value\": ...}");
            }
            if (!frames.insert(frame).second) {
                fail(where + ": two key frames on frame " + std::to_string(frame));
            }
        }
    }

    // Does not return, so the code after a failed test can rely on what was tested.
    [[noreturn]] void fail(const std::string& message) const { throw SourceError(file_, message); }

    // A reference, so the name passed in must outlive the checker.
    const std::string& file_;
    // From id to the path of the node that holds it.
    std::map<int, std::string> ids_;
};

} // namespace

void SceneCheck::check(const std::string& text, const std::string& file) {
    const JsonSource::Document doc = JsonSource::parse(text, file);
    if (!cJSON_IsObject(doc.get())) {
        throw SourceError(file, "the top level is not an object");
    }
    for (const cJSON* field = doc->child; field; field = field->next) {
        const std::string_view name = field->string;
        if (name != "version" && name != "root" && name != "timeline") {
            throw SourceError(file, "unknown top-level field '" + std::string(name) + "'");
        }
    }
    int version = 0;
    // A missing version is accepted; one that is present must be the number 1.
    if (const cJSON* v = cJSON_GetObjectItemCaseSensitive(doc.get(), "version");
        v && (!wholeNumber(v, version) || version != 1)) {
        throw SourceError(file, "'version' should be 1");
    }
    const cJSON* root = cJSON_GetObjectItemCaseSensitive(doc.get(), "root");
    // Catches a missing root as well as one of another kind.
    if (!cJSON_IsObject(root)) {
        throw SourceError(file, "no \"root\" node object");
    }
    Checker checker(file);
    checker.node(root, "", 0);
    if (const cJSON* timeline = cJSON_GetObjectItemCaseSensitive(doc.get(), "timeline")) {
        checker.timeline(timeline);
    }
}

} // namespace assetc
