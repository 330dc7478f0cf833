#include "engine/scene/CSLoader.h"

#include "engine/scene/ActionTimeline.h"
#include "engine/scene/SceneReader.h"

namespace engine {

Node* CSLoader::createNode(const std::string& file) {
    // The root is autoreleased, so it outlives the reader's handle until the frame ends.
    return SceneReader::read(file, true).root.get();
}

ActionTimeline* CSLoader::createTimeline(const std::string& file) {
    SceneReader::Result result = SceneReader::read(file, false);
    return result.timeline ? ActionTimeline::create(result.timeline) : nullptr;
}

Node* CSLoader::createNode(const std::string& file, ActionTimeline*& timeline) {
    SceneReader::Result result = SceneReader::read(file, true);
    timeline = result.root && result.timeline ? ActionTimeline::create(result.timeline) : nullptr;
    return result.root.get();
}

} // namespace engine
