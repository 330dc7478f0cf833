#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/CairoPtr.h"
#include "engine/render/FontCache.h"
#include "engine/render/ImageCache.h"
#include "engine/render/PicturePainter.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TintCache.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class Node;
class Scene;
namespace ui {
class Layout;
class LoadingBar;
} // namespace ui
} // namespace engine

namespace engine::render {

// Draws a scene as its node tree stands into an image of the frame size, with cairo.
//
// The design rectangle is mapped onto the frame by the view's resolution policy (exact fit
// stretches it in both directions); the engine's y axis points up, the image's down, and
// the one flip happens there. From the scene down every node is visited in drawing order:
// its children below z-order 0, the node itself, the other children, each by its local
// transform (position, anchor, scale, rotation, skew). A hidden node hides its subtree; a
// node draws with its displayed opacity and colour, so cascades are as the nodes hold them.
// The scene's default camera shifts the view so that it centres on the camera.
//
// What each node draws: sprites and the pictures of image widgets, buttons and loading
// bars their picture (see PicturePainter; a loading bar's picture is cut to its percent);
// colour layers their colour; labels their lines (see TextPainter); layouts their background
// colour or picture under all their children, and with clipping on (scroll views) their
// children are cut to their rectangle. Particle systems, skeletons and render textures draw
// nothing; their children draw as usual. During a fade transition the scene it shows at
// that moment is drawn under the fade colour at the fade's opacity.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // The director's running scene, then the frame's DrawCommandQueue (in its z-order).
    void renderRunningScene();
    // One scene (or transition); nullptr gives a black frame.
    void renderScene(Scene* scene);

    // The last frame as a PNG file; false (logged) when it cannot be written.
    bool writePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    // The last frame, row by row: premultiplied ARGB, one native 32-bit word a pixel.
    std::span<const uint32_t> pixels() const;
    // One pixel of the last frame, not premultiplied; transparent outside the frame.
    Color4B pixelAt(int x, int y) const;

    ImageCache& images() { return images_; }
    FontCache& fonts() { return fonts_; }
    // Forgets decoded pictures, tinted copies and fonts (after the assets changed).
    void clearCaches();

private:
    void prepareSurface();
    void drawScene(cairo_t* cr, Scene* scene, const cairo_matrix_t& view);
    void visit(cairo_t* cr, Node* node, const cairo_matrix_t& parent);
    void visitChild(cairo_t* cr, Node* parent, Node* child, const cairo_matrix_t& space);
    void drawNode(cairo_t* cr, Node* node, const cairo_matrix_t& space);
    void drawLayoutBackground(cairo_t* cr, ui::Layout& layout, const cairo_matrix_t& space);

    int width_ = 0;
    int height_ = 0;
    SurfacePtr surface_;
    ImageCache images_;
    FontCache fonts_;
    TintCache tints_;
    TextPainter text_;
    PicturePainter pictures_;
    bool errorLogged_ = false;
};

} // namespace engine::render
