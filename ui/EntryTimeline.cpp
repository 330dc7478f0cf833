/*
 * Looks up an entry's file name, loads its timeline and runs it on the node, holding it at one
 * frame.
 */
#include "ui/EntryTimeline.h"

#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "services/UiNameTable.h"

#include <string>

engine::ActionTimeline* runEntryTimeline(engine::Node* node, int entry, int frame) {
    const std::string file = resourceName(entry);
    if (node == nullptr || file.empty()) {
        return nullptr;
    }
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    if (timeline != nullptr) {
        node->runAction(timeline);
        // Start and end are the same frame and looping is off, so the timeline shows that pose
        // without playing on.
        timeline->gotoFrameAndPlay(frame, frame, false);
    }
    return timeline;
}
