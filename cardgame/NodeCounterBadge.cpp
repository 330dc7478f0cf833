/*
 * Loads the badge scene, loops its timeline and switches between a number and a hit icon. init
 * looks the parts up once and keeps plain pointers to them; refresh then only changes visibility
 * and text, skipping whatever was not found.
 */
#include "cardgame/NodeCounterBadge.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/TextBMFont.h"
#include "services/UiNameTable.h"

#include <string>

namespace {

constexpr int kLoopEnd = 244;

// A null root gives nullptr without a warning, so a missing group is logged once and not again for
// its children.
engine::Node* seek(engine::Node* root, int entry) {
    const std::string name = resourceName(entry);
    engine::Node* node = root != nullptr && !name.empty()
                             ? engine::SceneHelper::seekNodeByName(root, name)
                             : nullptr;
    if (node == nullptr && root != nullptr) {
        engine::Log::warning("counter badge: no '" + name + "' (UI-name entry " +
                             std::to_string(entry) + ")");
    }
    return node;
}

} // namespace

NodeCounterBadge* NodeCounterBadge::create() {
    return engine::create<NodeCounterBadge>();
}

bool NodeCounterBadge::init() {
    if (!Node::init()) {
        return false;
    }
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* scene = engine::CSLoader::createNode(resourceName(kSceneEntry), timeline);
    if (scene == nullptr) {
        return false; // the loader names the file
    }
    addChild(scene);
    // A scene without a timeline still makes a valid badge that simply stands still.
    if (timeline != nullptr) {
        timeline_ = timeline;
        scene->runAction(timeline);
        timeline->gotoFrameAndPlay(0, kLoopEnd, true);
    }
    numberGroup_ = seek(scene, kNumberGroupEntry);
    iconGroup_ = seek(scene, kIconGroupEntry);
    // The groups must be found first, as they are the roots of these searches.
    oneHit_ = seek(iconGroup_, kOneHitIconEntry);
    twoHits_ = seek(iconGroup_, kTwoHitsIconEntry);
    number_ = seek(numberGroup_, kNumberEntry);
    return true;
}

// For example, (3, 2) shows the number 3 and hides the icons, (0, 2) shows the two-hit icon, and
// (0, 0) shows neither icon.
void NodeCounterBadge::refresh(int n, int state) {
    const bool counting = n >= 1;
    if (numberGroup_ != nullptr) {
        numberGroup_->setVisible(counting);
    }
    if (iconGroup_ != nullptr) {
        iconGroup_->setVisible(!counting);
    }
    if (counting) {
        if (auto* text = dynamic_cast<engine::ui::TextBMFont*>(number_)) {
            text->setString(std::to_string(n));
        }
        return;
    }
    if (twoHits_ != nullptr) {
        twoHits_->setVisible(state == 2);
    }
    if (oneHit_ != nullptr) {
        oneHit_->setVisible(state == 1);
    }
}
