/*
 * Builds the extension-data component under the fixed name that Node::getComponent looks up.
 */
#include "engine/nodes/Component.h"

#include "engine/base/Create.h"

namespace engine {

ComExtensionData* ComExtensionData::create() {
    return engine::create<ComExtensionData>();
}

bool ComExtensionData::init() {
    setName("ComExtensionData");
    return true;
}

} // namespace engine
