/*
 * Gives a node its picture, either a whole texture or a sprite frame that selects part of one. The
 * create functions make an empty sprite first and then pass through an init call to one of the
 * setters, which keep frame_, texture_, pictureName_ and the content size in step. When frame_ is
 * set it decides the texture rectangle; otherwise the whole texture is used.
 */
#include "engine/sprites/Sprite.h"

#include "engine/base/Create.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = engine::create<Sprite>();
    if (sprite) {
        sprite->initWithFile(file);
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = engine::create<Sprite>();
    if (sprite) {
        sprite->initWithSpriteFrameName(frameName);
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = engine::create<Sprite>();
    if (sprite) {
        sprite->initWithSpriteFrame(frame);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = engine::create<Sprite>();
    if (sprite) {
        sprite->initWithTexture(texture);
    }
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// The init* calls below run on a sprite whose init() has already succeeded (create makes
// the object through init(), then shows the picture), so a missing picture still leaves a
// usable empty sprite rather than no sprite at all.

bool Sprite::initWithFile(const std::string& file) {
    // The setters leave the size alone when they find no picture, so clearing it first gives such
    // a sprite a size of zero.
    setContentSize(Size());
    setTexture(file);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    setContentSize(Size());
    setSpriteFrame(frameName);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setContentSize(Size());
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    setContentSize(Size());
    setTexture(texture);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    pictureName_ = file;
    // getTextureRect prefers frame_, so a frame left over from the previous picture would crop the
    // new texture.
    frame_.reset();
    texture_ = TextureCache::getInstance()->addImage(file);
    if (texture_) {
        setContentSize(texture_->getContentSize());
    }
}

void Sprite::setTexture(Texture2D* texture) {
    frame_.reset();
    texture_ = texture;
    // A null texture removes the picture but keeps the last name and content size.
    if (texture) {
        pictureName_ = texture->getPath();
        setContentSize(texture->getContentSize());
    }
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame) {
        setSpriteFrame(frame);
    } else {
        // An unknown name clears the picture, yet the content size stays as it was.
        frame_.reset();
        texture_.reset();
    }
    // Set last because the overload above stores the frame's own name; the requested name wins,
    // and is kept even when no frame was found.
    pictureName_ = frameName;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null keeps the current picture, whereas setTexture with a null texture removes it.
    if (!frame) {
        return;
    }
    frame_ = frame;
    texture_ = frame->getTexture();
    if (!frame->getName().empty()) {
        pictureName_ = frame->getName();
    }
    setContentSize(frame->getOriginalSize());
}

Rect Sprite::getTextureRect() const {
    if (frame_) {
        return frame_->getRect();
    }
    if (texture_) {
        const Size& s = texture_->getContentSize();
        // Without a frame, a 64 by 32 texture gives the rectangle (0, 0, 64, 32).
        return Rect(0, 0, s.width, s.height);
    }
    return Rect();
}

} // namespace engine
