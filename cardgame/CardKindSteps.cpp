/*
 * Holds stateless steps that act on the node or timeline handed to them: number texts and count
 * pictures, a lift and a shake built from actions, and the loading and playing of an editor scene.
 * loadScene starts the scene's timeline on its root node and hands it back, and play then sends
 * that timeline to a stretch of frames.
 */
#include "cardgame/CardKindSteps.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/platform/Random48.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "services/UiNameTable.h"

namespace CardKindSteps {

void showCardCount(engine::Node* number, engine::Node* back, int count) {
    const bool shown = count >= 1;
    for (engine::Node* part : {number, back}) {
        if (part != nullptr) {
            part->setVisible(shown);
        }
    }
    // A count of 3 picks "edi/num3.png". Below 1 the old frame stays as it is, since the node is
    // hidden anyway; a node that is no sprite only changes its visibility.
    if (auto* picture = dynamic_cast<engine::Sprite*>(number); picture != nullptr && shown) {
        picture->setSpriteFrame("edi/num" + std::to_string(count) + ".png");
    }
}

void showNumber(engine::Node* label, int value) {
    const std::string text = std::to_string(value);
    if (auto* plain = dynamic_cast<engine::ui::Text*>(label)) {
        plain->setString(text);
    } else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(label)) {
        bitmap->setString(text);
    }
}

engine::FiniteTimeAction* liftToMiddle() {
    return engine::Spawn::create(engine::ScaleTo::create(kLiftSeconds, 1.3f),
                                 engine::MoveTo::create(kLiftSeconds, engine::Vec2(0, 0)),
                                 engine::RotateTo::create(kLiftSeconds, 0));
}

void shakeOnce(engine::Node* picture) {
    if (picture == nullptr) {
        return;
    }
    const auto dx = static_cast<float>(engine::Random48::next() % 6 - 3);
    const auto dy = static_cast<float>(engine::Random48::next() % 6 - 3);
    // The target is fixed from the position the picture has now, so a move during the 0.05 s wait
    // is not added to it.
    const engine::Vec2 to = picture->getPosition() + engine::Vec2(dx, dy);
    picture->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f),
                                                engine::MoveTo::create(0.05f, to)));
}

void play(engine::ActionTimeline* timeline, int from, int to, bool loop) {
    if (timeline != nullptr) {
        timeline->gotoFrameAndPlay(from, to, loop);
    }
}

engine::Node* loadScene(int entry, engine::ActionTimeline*& timeline) {
    // Cleared first, so a caller whose scene fails to load does not go on with an old timeline.
    timeline = nullptr;
    engine::Node* node = engine::CSLoader::createNode(resourceName(entry), timeline);
    if (node != nullptr && timeline != nullptr) {
        node->runAction(timeline);
    }
    return node;
}

} // namespace CardKindSteps
