#pragma once

#include <string>

namespace assetc {

// The build's check of a scene file (JSON, docs/scene-format.md) before it is shipped:
// well-formed JSON, an object at the top with a "root" node, format version 1, known node
// types and field names, unique node ids, children as arrays of nodes, and a timeline whose
// tracks name existing ids and known properties. Values are left to the loader.
class SceneCheck {
public:
    // Throws SourceError naming `file`: for malformed JSON with the line and the byte
    // offset cJSON stopped at, otherwise with the path of names to the bad node.
    static void check(const std::string& text, const std::string& file);
};

} // namespace assetc
