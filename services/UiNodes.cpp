/*
 * Resolves UI-name entries to text and searches the node tree with it, either among direct
 * children or, through SceneHelper, deeper down.
 */
#include "services/UiNodes.h"

#include "engine/nodes/Node.h"
#include "engine/scene/SceneHelper.h"
#include "services/UiNameTable.h"

#include <string>

engine::Node* childByEntry(engine::Node* parent, int entry) {
    const std::string name = resourceName(entry);
    return parent != nullptr && !name.empty() ? parent->getChildByName(name) : nullptr;
}

engine::Node* findByEntry(engine::Node* parent, int entry) {
    const std::string name = resourceName(entry);
    return parent != nullptr && !name.empty() ? engine::SceneHelper::seekNodeByName(parent, name)
                                              : nullptr;
}

engine::Node* childAt(engine::Node* node, std::initializer_list<int> entries) {
    for (int entry : entries) {
        // A null start ends here too, since childByEntry returns null for it; an empty list gives
        // back the start node itself.
        node = childByEntry(node, entry);
        if (node == nullptr) {
            return nullptr;
        }
    }
    return node;
}
