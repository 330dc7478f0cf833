#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class Texture2D;

// An off-screen picture the game draws nodes into (snapshots, blurred backgrounds). Nothing
// is rendered; the texture remembers which nodes were drawn into it, by name and in the
// order a draw visits them, so tests and the host can tell what it shows.
class RenderTexture : public Node {
public:
    // Receives the texture and the full path the file would have.
    using SaveCallback = std::function<void(RenderTexture*, const std::string& fullPath)>;

    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);

    // Drawing happens between begin and end; begin keeps what was drawn before.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return drawing_; }
    // Empties the picture and fills it with a colour.
    void clear(float r, float g, float b, float a);

    // Draws `node` and its visible descendants: children below zero first, then the node,
    // then the other children, as the renderer visits them. Invisible nodes draw nothing.
    void visitNode(Node* node);
    const std::vector<std::string>& getDrawnNodes() const { return drawn_; }
    const Color4F& getClearColor() const { return clearColor_; }

    // Records the file (nothing is written) and calls `callback` with its full path.
    bool saveToFile(const std::string& name, SaveCallback callback = nullptr);
    const std::vector<std::string>& getSavedFiles() const { return saved_; }

    // The child sprite that shows the texture.
    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }
    int getPixelWidth() const { return width_; }
    int getPixelHeight() const { return height_; }

private:
    void record(Node* node);

    int width_ = 0;
    int height_ = 0;
    bool drawing_ = false;
    Color4F clearColor_{0, 0, 0, 0};
    std::vector<std::string> drawn_;
    std::vector<std::string> saved_;
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr; // a child, owned through the children
};

} // namespace engine
