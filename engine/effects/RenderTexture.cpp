/*
 * Records node names in place of pixels. Setting the size makes a texture and shows it through a
 * child sprite; begin and end then bracket the time in which visitNode may add to the record.
 * Clearing empties the record but leaves the drawing flag alone, so it works inside or outside the
 * pair.
 */
#include "engine/effects/RenderTexture.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* texture = engine::create<RenderTexture>();
    if (texture) {
        texture->initWithSize(width, height);
    }
    return texture;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::warning("render texture: size " + std::to_string(width) + "x" +
                     std::to_string(height) + " is empty; using 1x1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    width_ = width;
    height_ = height;
    const Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    texture_ = Texture2D::create("", size);
    // A second call reuses the child, so pointers from getSprite() stay valid and no second sprite
    // is added.
    if (sprite_) {
        sprite_->setTexture(texture_.get());
    } else {
        sprite_ = Sprite::createWithTexture(texture_.get());
        if (sprite_) {
            sprite_->setPosition(size.width / 2, size.height / 2);
            addChild(sprite_);
        }
    }
    return true;
}

void RenderTexture::begin() {
    if (drawing_) {
        Log::warning("render texture: begin while already drawing");
        return;
    }
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Clearing comes first, so the record is emptied even when begin only warns that drawing is
    // already under way.
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (!drawing_) {
        Log::warning("render texture: end without begin");
        return;
    }
    drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = Color4F(r, g, b, a);
    drawn_.clear();
}

void RenderTexture::visitNode(Node* node) {
    if (!node) {
        return;
    }
    if (!drawing_) {
        Log::warning("render texture: drawing \"" + node->getName() + "\" outside begin/end");
        return;
    }
    record(node);
}

void RenderTexture::record(Node* node) {
    if (!node->isVisible()) {
        // Returning here leaves out the whole subtree, including children that are themselves
        // visible.
        return;
    }
    const std::vector<Node*>& children = node->getChildren(); // sorted by local z-order
    // Both loops share i, which splits the sorted children at zero: with z-orders -1, 0 and 2, the
    // names recorded are the -1 child, the node itself, then 0 and 2.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        record(children[i]);
    }
    drawn_.push_back(node->getName());
    for (; i < children.size(); ++i) {
        record(children[i]);
    }
}

bool RenderTexture::saveToFile(const std::string& name, SaveCallback callback) {
    saved_.push_back(name);
    if (callback) {
        // The callback runs before saveToFile returns; the name is appended to the writable path
        // with no separator added.
        callback(this, FileUtils::getInstance()->getWritablePath() + name);
    }
    return true;
}

} // namespace engine
