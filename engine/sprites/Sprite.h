#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/Texture2D.h"

#include <string>

namespace engine {

// A picture: a sprite frame of a sheet or a whole image file. Its content size is the
// frame's original size (or the image's size). A missing file or frame is logged once and
// leaves an empty sprite of size zero that keeps the name it was asked for; switching an
// existing sprite to a missing picture keeps its size so that the layout does not jump.
// Opacity and colour cascade to the children (a badge on a card fades with the card).
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture);

    void setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // The frame name or image file the sprite shows (or was asked to show when missing).
    const std::string& getPictureName() const { return pictureName_; }
    // True when a picture was asked for but neither its frame nor its file exists.
    bool isPictureMissing() const { return !pictureName_.empty() && !frame_ && !texture_; }
    // The rectangle shown from the texture's page (the frame's rectangle, or the whole
    // image); zero when nothing is shown.
    Rect getTextureRect() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

private:
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    std::string pictureName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
