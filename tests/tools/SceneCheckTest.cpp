/*
 * Checks the validation of scene JSON by comparing whole error messages, so a change in wording or
 * in the reported place shows up as well. A helper turns the thrown error into a string, which
 * lets accepted and refused scenes be tested with the same comparison. The last test also gives
 * the broken text to the engine's CSLoader and requires the same line and byte offset from both.
 */
#include "tools/assetc/SceneCheck.h"
#include "engine/scene/CSLoader.h"
#include "tools/assetc/SourceError.h"

#include "tests/engine/assets/AssetFixture.h"

#include <gtest/gtest.h>

using assetc::SceneCheck;
using assetc::SourceError;

namespace {

// The name "s.json" passed here is the prefix of each expected message. Only SourceError is
// caught; an exception of another type escapes and fails the test.
std::string problem(const std::string& json) {
    try {
        SceneCheck::check(json, "s.json");
    } catch (const SourceError& e) {
        return e.what();
    }
    return "(accepted)";
}

// The "label" node has no id, which is allowed. The track's node 1 refers to the id of "panel",
// and its key frames and the animation stay within the duration of 40.
const char* const kGood = R"({
  "version": 1,
  "root": {"type": "Node", "id": 0, "name": "main", "children": [
    {"type": "Sprite", "id": 1, "name": "panel", "picture": {"frame": "p.png"},
     "children": [{"type": "Button", "id": 2, "name": "ok", "tag": 1}]},
    {"type": "Text", "name": "label", "text": "Hi", "customData": "100*20"}
  ]},
  "timeline": {"duration": 40,
    "tracks": [{"node": 1, "property": "scale",
                "keys": [{"frame": 0, "value": 0.6}, {"frame": 20, "value": 1}]}],
    "animations": [{"name": "open", "start": 0, "end": 20}]}
})";

TEST(SceneCheckTest, AcceptsAWellFormedScene) {
    EXPECT_EQ(problem(kGood), "(accepted)");
    // The smallest accepted scene: version, timeline and the fields of the root node may all be
    // left out.
    EXPECT_EQ(problem(R"({"root": {}})"), "(accepted)");
}

TEST(SceneCheckTest, StructuralFaultsAreNamedByTheNodePath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Paths join node names with a slash; a nameless child appears as "(child 0)" and a nameless
    // root as "(root)". A repeated id is reported at the second node, and the message names the
    // first one too. In the last case the animation ends at 40, past the duration of 30.
    const Case cases[] = {
        {"[1, 2]", "s.json: error: the top level is not an object"},
        {R"({"version": 1})", "s.json: error: no \"root\" node object"},
        {R"({"version": 2, "root": {}})", "s.json: error: 'version' should be 1"},
        {R"({"root": {}, "timelines": {}})", "s.json: error: unknown top-level field 'timelines'"},
        {R"({"root": {"name": "a", "children": [{"name": "b", "type": "Buton"}]}})",
         "s.json: error: node 'a/b': unknown type 'Buton'"},
        {R"({"root": {"name": "a", "children": [{"colour": [1, 2, 3]}]}})",
         "s.json: error: node 'a/(child 0)': unknown field 'colour'"},
        {R"({"root": {"name": "a", "children": {"name": "b"}}})",
         "s.json: error: node 'a': 'children' should be an array of nodes"},
        {R"({"root": {"name": "a", "children": [{"name": "b", "id": 3}, {"name": "c", "id": 3}]}})",
         "s.json: error: node 'a/c': id 3 is taken by 'a/b'"},
        {R"({"root": {"id": -1}})",
         "s.json: error: node '(root)': 'id' should be a whole number of at least 0"},
        {R"({"root": {"id": 1}, "timeline": {"tracks": [{"node": 2, "property": "scale",
             "keys": [{"frame": 0, "value": 1}]}]}})",
         "s.json: error: timeline: track 0: no node has id 2"},
        {R"({"root": {"id": 1}, "timeline": {"tracks": [{"node": 1, "property": "size",
             "keys": [{"frame": 0, "value": 1}]}]}})",
         "s.json: error: timeline: track 0: unknown property"},
        {R"({"root": {"id": 1}, "timeline": {"tracks": [{"node": 1, "property": "opacity",
             "keys": [{"frame": 5, "value": 1}, {"frame": 5, "value": 0}]}]}})",
         "s.json: error: timeline: track 0: two key frames on frame 5"},
        {R"({"root": {}, "timeline": {"duration": 30,
             "animations": [{"name": "close", "start": 20, "end": 40}]}})",
         "s.json: error: timeline: an animation should be {\"name\", \"start\", \"end\"} with 0 "
         "<= start <= end <= duration"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problem(c.json), c.message) << c.json;
    }
}

class SceneCheckLoaderTest : public engine::testing::AssetFixture {};

// The build and the game report a malformed file at the same place.
TEST_F(SceneCheckLoaderTest, MalformedJsonIsReportedWhereTheLoaderReportsIt) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"{\n  \"root\": {}\n  \"timeline\": {}\n}",
         "s.json:3: error: malformed JSON at byte offset 17"},
        {"{\"root\": {}} trailing", "s.json:1: error: malformed JSON at byte offset 13"},
        {"", "s.json:1: error: malformed JSON at byte offset 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problem(c.json), c.message);
        write("bad.csb", c.json);
        // Without this, messages from earlier cases would still be there for the count below.
        lines_.clear();
        EXPECT_EQ(engine::CSLoader::createNode("bad.csb"), nullptr);
        const std::string ours = c.message;
        const std::string offset = ours.substr(ours.rfind(' ') + 1);
        // The number 7 is the length of "s.json:", so it has to change along with that file name.
        // For "s.json:3: error: malformed JSON at byte offset 17" the two substrings are "17" and
        // "3".
        const std::string line = ours.substr(7, ours.find(": error") - 7);
        EXPECT_EQ(countLines("malformed JSON at byte offset " + offset + " (line " + line + ")"),
                  1u)
            << allLines();
    }
}

} // namespace
