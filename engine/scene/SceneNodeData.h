#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Component.h"

#include <string>

namespace engine {

class ActionTimeline;
class Node;

// What a scene file says about a node beyond its ordinary fields: its id for the file's
// timeline, and for a node that loads another file (a "ProjectNode") that file, the root's
// id inside it and that file's own timeline. Placeholder types (Particle, Skeleton) keep
// their file here too.
class SceneNodeData : public Component {
public:
    static constexpr const char* kComponentName = "SceneNodeData";
    static constexpr int kNoId = -1;

    static SceneNodeData* create();
    bool init();
    // The node's data, or nullptr when the node came from no file or has nothing to keep.
    static SceneNodeData* of(const Node* node);
    // The node's data, made and attached when it has none.
    static SceneNodeData* ensure(Node* node);

    // Id of the node in the file that placed it (for a nested root: in the including file).
    int getNodeId() const { return nodeId_; }
    void setNodeId(int id) { nodeId_ = id; }
    // For a nested root: its id inside its own file.
    int getRootNodeId() const { return rootNodeId_; }
    void setRootNodeId(int id) { rootNodeId_ = id; }
    // The type named in the file ("ProjectNode", "Particle", "Skeleton", ...).
    const std::string& getKind() const { return kind_; }
    void setKind(const std::string& kind) { kind_ = kind; }
    // The nested scene file, or the placeholder's particle or skeleton file.
    const std::string& getFile() const { return file_; }
    void setFile(const std::string& file) { file_ = file; }
    // True for the root of a nested scene file.
    bool isNestedRoot() const { return nestedRoot_; }
    void setNestedRoot(bool nested) { nestedRoot_ = nested; }
    // True for a child that the including file gives to a nested root: it belongs to the
    // including file's timeline, not to the nested file's.
    bool isAddedByIncluder() const { return addedByIncluder_; }
    void setAddedByIncluder(bool added) { addedByIncluder_ = added; }
    // The nested file's timeline (not running; run it on the owner to play it).
    ActionTimeline* getTimeline() const;
    void setTimeline(ActionTimeline* timeline);

private:
    int nodeId_ = kNoId;
    int rootNodeId_ = kNoId;
    std::string kind_;
    std::string file_;
    bool nestedRoot_ = false;
    bool addedByIncluder_ = false;
    RefPtr<Ref> timeline_;
};

} // namespace engine
