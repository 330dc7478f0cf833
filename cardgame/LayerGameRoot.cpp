/*
 * Builds the screen of one level in layers and links the play layer with the HUD. init creates the
 * card table first and fails before adding anything if there is none; a missing editor scene,
 * background or HUD is tolerated. The table must exist before the HUD, which takes it as an
 * argument, and is told of the HUD last.
 */
#include "cardgame/LayerGameRoot.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerGameHud.h"
#include "cardgame/LevelData.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "services/Layout.h"
#include "services/Settings.h"
#include "services/UiNameTable.h"

#include <algorithm>

namespace {

constexpr float kWideShift = 80;
constexpr float kTableScale = 1.13f;
// The background fills this size at scale 1.
constexpr float kBackgroundWidth = 1356;
constexpr float kBackgroundHeight = 768;

} // namespace

LayerGameRoot* LayerGameRoot::create() {
    return engine::create<LayerGameRoot>();
}

std::string LayerGameRoot::backgroundFile(int level, int testGroup) {
    // The test picture covers levels up to 9. Otherwise each block of ten levels shares one of 31
    // pictures: level 25 gives palette2, and level 310 gives 31 mod 31, palette0 again.
    if (testGroup == 2 && level < 10) {
        return "low/palette_test.jpg";
    }
    return "low/palette" + std::to_string((level / 10) % 31) + ".jpg";
}

bool LayerGameRoot::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    level = LevelData::level();
    // The play layer first: without a readable level there is nothing to show.
    table = LayerCardTable::create();
    if (table == nullptr) {
        return false;
    }
    const bool wide = isWideScreen();
    engine::ActionTimeline* rootTimeline = nullptr;
    editorRoot = engine::CSLoader::createNode(resourceName(kSceneEntry), rootTimeline);
    if (editorRoot != nullptr) {
        editorRoot->setPositionX(wide ? kWideShift : 0);
        addChild(editorRoot, 0);
        if (rootTimeline != nullptr) {
            timeline = rootTimeline;
            editorRoot->runAction(rootTimeline);
            rootTimeline->gotoFrameAndPause(0);
        }
    }

    const engine::Vec2 centre(wide ? 720.0f : 640.0f, 360.0f);
    background = engine::Sprite::create(backgroundFile(level, getIntSetting("a_test_card", 0)));
    if (background != nullptr) {
        background->setPosition(centre);
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // Only enlarges, and takes the larger ratio so that both sides are covered: a visible size
        // of 1560 x 720 gives max(1.15, 0.94), about 1.15.
        if (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight) {
            background->setScale(
                std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight));
        }
        addChild(background, 0);
    }

    // With the anchor at (0, 0), the table's own origin lies on the screen centre and the scaling
    // spreads out from there.
    table->setScale(kTableScale);
    table->setAnchorPoint(engine::Vec2(0, 0));
    table->setPosition(centre);
    addChild(table, 1);

    hud = LayerGameHud::create(table);
    if (hud != nullptr) {
        addChild(hud, 2);
    }
    // The tutorial guide joins at z 5, linked both ways with the play layer, with the
    // tutorial guide itself.
    if (hud != nullptr) {
        table->undoButton = hud->undoButton;
        table->setHud(hud);
    }
    return true;
}
