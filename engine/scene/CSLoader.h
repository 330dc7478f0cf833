#pragma once

#include <string>

namespace engine {

class ActionTimeline;
class Node;

// Loads the screens made in the editor by file name ("popup/notice.csb"; the content is
// the JSON scene format of docs/scene-format.md). A missing file is reported once as a
// missing scene, a malformed one gets one error line with the byte offset; both give
// nullptr. Field problems inside a good file are logged and fall back to defaults.
class CSLoader {
public:
    // The file's root node (autoreleased), with nested files loaded in place.
    static Node* createNode(const std::string& file);
    // The file's timeline (autoreleased, not running: run it on the root from createNode),
    // or nullptr when the file has none or cannot be read.
    static ActionTimeline* createTimeline(const std::string& file);
    // Both from one read of the file; `timeline` is set to nullptr when the file has none.
    static Node* createNode(const std::string& file, ActionTimeline*& timeline);
};

} // namespace engine
