/*
 * Turns a scene into pixels of one reused cairo image. A renderScene call sizes the image,
 * blackens it, derives the design-to-frame matrix and walks the tree through visit, visitChild and
 * drawNode, which hand pictures and text to the two painters. Matrices travel down as complete
 * node-to-frame values, so siblings need no save and restore for them; only the clip is saved and
 * restored, around a clipped layout's children and a loading bar's picture. pixels, pixelAt and
 * writePng read that same image, so they show the last render until the next one overwrites it.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/effects/DrawCommandQueue.h"
#include "engine/nodes/Camera.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr Size kDefaultFrame{1280, 720};

// parent ∘ local, or false when the result cannot be drawn (a scale of zero, or a value
// that is not a number): such a node and its subtree show nothing.
bool combine(const AffineTransform& t, const cairo_matrix_t& parent, cairo_matrix_t& out) {
    cairo_matrix_t local;
    cairo_matrix_init(&local, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_matrix_multiply(&out, &local, &parent);
    // Inverts a copy, only as a test, so `out` keeps the forward matrix. Setting a matrix without
    // an inverse would put the cairo context into a lasting error and stop all later drawing in
    // the frame.
    cairo_matrix_t inverse = out;
    return cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

// Intersects with the clip already in force, so nested layouts cut each other's children. The clip
// outlives this call; callers bracket it with cairo_save and cairo_restore.
void clipTo(cairo_t* cr, const Rect& rect, const cairo_matrix_t& space) {
    cairo_set_matrix(cr, &space);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(cr);
}

void fillRect(cairo_t* cr, const Rect& rect, const Color3B& colour, double alpha,
              const cairo_matrix_t& space) {
    // Written as !(x > 0) so that a size that is not a number is refused as well.
    if (alpha <= 0 || !(rect.size.width > 0) || !(rect.size.height > 0)) {
        return;
    }
    cairo_set_matrix(cr, &space);
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_fill(cr);
}

// Treats 255 as one and rounds down: 200 times 128 gives 25600 / 255 = 100, and 255 leaves the
// other factor unchanged.
Color3B times(const Color3B& a, const Color3B& b) {
    return {static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
            static_cast<uint8_t>(a.b * b.b / 255)};
}

} // namespace

// The painters keep references to the caches, so the caches must stay declared before them in the
// class. The null surface makes prepareSurface create the first image.
Renderer::Renderer()
    : surface_(ownSurface(nullptr)), text_(fonts_), pictures_(images_, tints_, text_) {
    prepareSurface();
}

Renderer::~Renderer() = default;

void Renderer::clearCaches() {
    tints_.clear();
    images_.clear();
    fonts_.clear();
}

void Renderer::prepareSurface() {
    Size frame = kDefaultFrame;
    if (Director::hasInstance()) {
        if (GLView* view = Director::getInstance()->getOpenGLView()) {
            frame = view->getFrameSize();
        }
    }
    const int w = std::clamp(static_cast<int>(std::lround(frame.width)), 1, 16384);
    const int h = std::clamp(static_cast<int>(std::lround(frame.height)), 1, 16384);
    // An unchanged size keeps the image, and with it the old pixels, which renderScene paints
    // over.
    if (surface_ && w == width_ && h == height_) {
        return;
    }
    surface_ = ownSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        Log::error("renderer: no image of " + std::to_string(w) + "x" + std::to_string(h) +
                   " can be made; frames stay empty");
        // A size of 0 x 0 never equals the clamped size, which is at least 1 x 1, so the next
        // frame tries again. It also makes pixelAt answer transparent everywhere.
        width_ = 0;
        height_ = 0;
        return;
    }
    width_ = w;
    height_ = h;
}

void Renderer::renderRunningScene() {
    renderScene(Director::getInstance()->getRunningScene());
    DrawCommandQueue::getInstance()->flush();
}

void Renderer::renderScene(Scene* scene) {
    prepareSurface();
    ContextPtr context = ownContext(cairo_create(surface_.get()));
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);

    // Design space (y up) to frame pixels (y down), by the view's policy.
    cairo_matrix_t view;
    GLView* glView = Director::hasInstance() ? Director::getInstance()->getOpenGLView() : nullptr;
    if (glView) {
        // Three sample points give the whole affine map: where the origin lands, and how far one
        // design unit along x and along y moves in the frame.
        const Vec2 o = glView->designToFrame(Vec2(0, 0));
        const Vec2 ex = glView->designToFrame(Vec2(1, 0)) - o;
        const Vec2 ey = glView->designToFrame(Vec2(0, 1)) - o;
        cairo_matrix_init(&view, ex.x, ex.y, ey.x, ey.y, o.x, o.y);
    } else {
        // Without a view one design unit is one pixel and only y is flipped: at a height of 720, y
        // = 0 lands on 720 and y = 700 on 20.
        cairo_matrix_init(&view, 1, 0, 0, -1, 0, height_);
    }

    // The transition node itself is not visited, only the scene it currently shows. A null scene
    // fails this cast and reaches drawScene, which leaves the frame black.
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        drawScene(cr, transition->getShownScene(), view);
        if (auto* fade = dynamic_cast<TransitionFade*>(transition)) {
            const Color3B& c = fade->getFadeColor();
            cairo_identity_matrix(cr);
            cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                  fade->getFadeOpacity() / 255.0);
            // Covers the full frame because visit and visitChild have restored every clip they set
            // by now.
            cairo_paint(cr);
        }
    } else {
        drawScene(cr, scene, view);
    }

    // A cairo context keeps its first error and ignores further drawing, so one check at the end
    // is enough. The flag limits the log to one message for the renderer's lifetime instead of one
    // a frame.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS && !errorLogged_) {
        errorLogged_ = true;
        Log::error(std::string("renderer: cairo stopped drawing: ") +
                   cairo_status_to_string(cairo_status(cr)));
    }
    // Finishes pending drawing, which cairo requires before pixels() reads the image memory
    // directly.
    cairo_surface_flush(surface_.get());
}

void Renderer::drawScene(cairo_t* cr, Scene* scene, const cairo_matrix_t& view) {
    if (!scene) {
        return;
    }
    cairo_matrix_t space = view;
    if (const Camera* camera = scene->getDefaultCamera()) {
        // The view centres on the camera.
        const Size& size = scene->getContentSize();
        cairo_matrix_t shift;
        cairo_matrix_init_translate(&shift, size.width / 2 - camera->getPositionX(),
                                    size.height / 2 - camera->getPositionY());
        // The shift applies first, in design units, then the view. With a 1280 wide scene and the
        // camera at x = 740, everything moves 640 - 740 = -100 units; a camera at the scene's
        // centre moves nothing.
        cairo_matrix_multiply(&space, &shift, &view);
    }
    visit(cr, scene, space);
}

void Renderer::visit(cairo_t* cr, Node* node, const cairo_matrix_t& parent) {
    if (!node->isVisible()) {
        return;
    }
    cairo_matrix_t space;
    if (!combine(node->nodeToParentTransform(), parent, space)) {
        return;
    }
    const std::vector<Node*>& children = node->getChildren();
    auto* layout = dynamic_cast<ui::Layout*>(node);
    bool clipped = false;
    if (layout) {
        // A layout's background lies under all its children, and its clipping cuts them all.
        drawLayoutBackground(cr, *layout, space);
        if (layout->isClippingEnabled() && !children.empty()) {
            cairo_save(cr);
            clipTo(cr, Rect(Vec2(), layout->getContentSize()), space);
            clipped = true;
        }
    }
    std::size_t i = 0;
    // Stops at the first child that is not below zero, so it relies on children sorted by z-order.
    // With -2, -1, 0, 5 the first two are drawn before the node and the rest after it, `i`
    // carrying on between the loops.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visitChild(cr, node, children[i], space);
    }
    if (!layout) {
        drawNode(cr, node, space);
    }
    for (; i < children.size(); ++i) {
        visitChild(cr, node, children[i], space);
    }
    if (clipped) {
        cairo_restore(cr);
    }
}

// Compares pointers, so only the bar's own picture sprite is cut and its other children draw
// whole. The clip is set in the bar's space, before the sprite's transform applies, and also cuts
// the sprite's descendants.
void Renderer::visitChild(cairo_t* cr, Node* parent, Node* child, const cairo_matrix_t& space) {
    auto* bar = dynamic_cast<ui::LoadingBar*>(parent);
    if (bar && child == bar->getRendererSprite()) {
        // The bar's picture shows up to its percent. A missing picture keeps its whole box.
        PicturePainter::Picture picture;
        if (pictures_.find(*bar->getRendererSprite(), picture) == PicturePainter::Lookup::Found) {
            cairo_save(cr);
            clipTo(cr, bar->getFilledRect(), space);
            visit(cr, child, space);
            cairo_restore(cr);
            return;
        }
    }
    visit(cr, child, space);
}

// The first matching type wins. A node of no listed type draws nothing here, yet visit still goes
// through its children.
void Renderer::drawNode(cairo_t* cr, Node* node, const cairo_matrix_t& space) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        pictures_.drawSprite(cr, *sprite, space);
    } else if (auto* text = dynamic_cast<ui::Text*>(node)) {
        text_.drawText(cr, *text, space);
    } else if (auto* bitmapText = dynamic_cast<ui::TextBMFont*>(node)) {
        text_.drawBitmapText(cr, *bitmapText, space);
    } else if (dynamic_cast<LayerColor*>(node)) {
        fillRect(cr, Rect(Vec2(), node->getContentSize()), node->getDisplayedColor(),
                 node->getDisplayedOpacity() / 255.0, space);
    }
}

void Renderer::drawLayoutBackground(cairo_t* cr, ui::Layout& layout, const cairo_matrix_t& space) {
    const uint8_t opacity = layout.getDisplayedOpacity();
    const Rect area(Vec2(), layout.getContentSize());
    if (layout.getBackGroundColorType() == ui::BackGroundColorType::Solid) {
        // The colour's own opacity and the displayed one multiply: 128 and 128 give an alpha of
        // about 0.25. The picture below uses the displayed opacity alone.
        fillRect(cr, area, times(layout.getBackGroundColor(), layout.getDisplayedColor()),
                 layout.getBackGroundColorOpacity() / 255.0 * opacity / 255.0, space);
    }
    const std::string& file = layout.getBackGroundImageFile();
    // Returning at opacity 0 also spares the cache lookup for a picture nobody would see.
    if (file.empty() || opacity == 0) {
        return;
    }
    SpriteFrame* frame = nullptr;
    Texture2D* texture = nullptr;
    if (layout.getBackGroundImageResType() == ui::TextureResType::Plist) {
        frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
    } else {
        texture = TextureCache::getInstance()->addImage(file);
    }
    PicturePainter::Picture picture;
    switch (pictures_.find(frame, texture, file, picture)) {
    case PicturePainter::Lookup::Found:
        pictures_.drawPicture(cr, picture, area, layout.getDisplayedColor(), opacity, false, false,
                              space);
        break;
    case PicturePainter::Lookup::Missing:
        pictures_.drawMissing(cr, area, Vec2(), file, opacity, space);
        break;
    case PicturePainter::Lookup::Nothing:
        break;
    }
}

// The span points into memory owned by surface_: the next render overwrites it, and a change of
// frame size replaces it. It is empty when cairo has no image data.
std::span<const uint32_t> Renderer::pixels() const {
    const auto* data =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    if (!data) {
        return {};
    }
    // ARGB32 rows are whole words: the stride is the width.
    return {data, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
}

Color4B Renderer::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B(0, 0, 0, 0);
    }
    const uint32_t p = pixels()[static_cast<std::size_t>(y) * width_ + x];
    const uint32_t a = p >> 24;
    auto channel = [a](uint32_t c) {
        // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored 64 gives (64
        // * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and a channel above its alpha
        // would exceed 255, hence the two guards.
        return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    };
    return Color4B(channel((p >> 16) & 0xff), channel((p >> 8) & 0xff), channel(p & 0xff),
                   static_cast<uint8_t>(a));
}

bool Renderer::writePng(const std::string& path) const {
    const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::error("renderer: cannot write " + path + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

} // namespace engine::render
