/*
 * Puts a named picture on a sprite, first loading the sheet of a sheet frame into the shared cache
 * so that the frame name can be found.
 */
#include "engine/scene/ScenePicture.h"

#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

void ScenePicture::loadSheet() const {
    if (kind == Kind::Frame && !plist.empty()) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    }
}

void ScenePicture::applyTo(Sprite* sprite) const {
    if (!sprite || empty()) {
        return;
    }
    loadSheet();
    if (kind == Kind::Frame) {
        sprite->setSpriteFrame(name);
    } else {
        sprite->setTexture(name);
    }
}

} // namespace engine
