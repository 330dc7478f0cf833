/*
 * Draws the built-in pictures of a sheet with cairo. SheetDrawing::parse turns a word into a
 * drawing with its kind and, where needed, its suit or rank; draw paints it on a surface of the
 * frame's size and copies the result to the page. The helpers work from the origin of that surface
 * and know nothing of the page. Colours pass between them as Rgb, and lighter and darker tones are
 * made from the frame's colour with shade.
 */
#include "tools/assetc/SheetDrawing.h"

#include "tools/assetc/SourceError.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace assetc {
namespace {

// Channels from 0 to 1 as cairo takes them, with the colour not multiplied by alpha.
struct Rgb {
    double r, g, b, a;
};

Rgb rgb(RgbaImage::Color c) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0};
}

// Towards white (amount > 0) or black (amount < 0).
Rgb shade(Rgb c, double amount) {
    // Moves a channel by a share of the way left: 0.4 becomes 0.7 at amount 0.5 and 0.2 at -0.5.
    // For amounts from -1 to 1 the result stays between 0 and 1; alpha is kept.
    const auto one = [amount](double v) {
        return amount >= 0 ? v + (1 - v) * amount : v * (1 + amount);
    };
    return {one(c.r), one(c.g), one(c.b), c.a};
}

void source(cairo_t* cr, Rgb c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Only adds the path; the caller fills or strokes it.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // At most half the shorter side, or the corner arcs would overlap.
    r = std::min({r, w / 2, h / 2});
    // Keeps cairo from drawing a line from an earlier point to the first arc.
    cairo_new_sub_path(cr);
    // With y down the angles run clockwise: top right, bottom right, bottom left, top left. cairo
    // joins the arcs with the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// A suit sign in the unit square (y down), as a path.
void suitPath(cairo_t* cr, SheetDrawing::Suit suit) {
    switch (suit) {
    case SheetDrawing::Suit::Heart:
        // From the lower tip up the left side to the dip at (0.5, 0.21), then the mirror image
        // back down.
        cairo_move_to(cr, 0.5, 0.95);
        cairo_curve_to(cr, 0.12, 0.64, 0.0, 0.44, 0.0, 0.3);
        cairo_curve_to(cr, 0.0, 0.12, 0.13, 0.03, 0.27, 0.03);
        cairo_curve_to(cr, 0.39, 0.03, 0.47, 0.11, 0.5, 0.21);
        cairo_curve_to(cr, 0.53, 0.11, 0.61, 0.03, 0.73, 0.03);
        cairo_curve_to(cr, 0.87, 0.03, 1.0, 0.12, 1.0, 0.3);
        cairo_curve_to(cr, 1.0, 0.44, 0.88, 0.64, 0.5, 0.95);
        cairo_close_path(cr);
        break;
    case SheetDrawing::Suit::Diamond:
        cairo_move_to(cr, 0.5, 0.02);
        cairo_curve_to(cr, 0.62, 0.2, 0.75, 0.36, 0.9, 0.5);
        cairo_curve_to(cr, 0.75, 0.64, 0.62, 0.8, 0.5, 0.98);
        cairo_curve_to(cr, 0.38, 0.8, 0.25, 0.64, 0.1, 0.5);
        cairo_curve_to(cr, 0.25, 0.36, 0.38, 0.2, 0.5, 0.02);
        cairo_close_path(cr);
        break;
    case SheetDrawing::Suit::Club:
        for (const auto& [cx, cy] :
             std::array<std::pair<double, double>, 3>{{{0.5, 0.25}, {0.25, 0.56}, {0.75, 0.56}}}) {
            // Each leaf is a sub-path of its own, or a line would join the circles.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 0.22, 0, 2 * M_PI);
        }
        // Covers the gap in the middle: the left leaf ends at x = 0.47 and the right one starts at
        // 0.53.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.5, 0.5, 0.14, 0, 2 * M_PI);
        cairo_move_to(cr, 0.47, 0.55);
        cairo_curve_to(cr, 0.46, 0.78, 0.4, 0.9, 0.3, 0.98);
        cairo_line_to(cr, 0.7, 0.98);
        cairo_curve_to(cr, 0.6, 0.9, 0.54, 0.78, 0.53, 0.55);
        cairo_close_path(cr);
        break;
    case SheetDrawing::Suit::Spade:
        // From the top tip down the right side to the foot at y = 0.98, then the mirror image up
        // the left.
        cairo_move_to(cr, 0.5, 0.02);
        cairo_curve_to(cr, 0.62, 0.2, 1.0, 0.36, 1.0, 0.58);
        cairo_curve_to(cr, 1.0, 0.74, 0.88, 0.82, 0.75, 0.82);
        cairo_curve_to(cr, 0.65, 0.82, 0.57, 0.77, 0.53, 0.7);
        cairo_curve_to(cr, 0.54, 0.82, 0.6, 0.92, 0.7, 0.98);
        cairo_line_to(cr, 0.3, 0.98);
        cairo_curve_to(cr, 0.4, 0.92, 0.46, 0.82, 0.47, 0.7);
        cairo_curve_to(cr, 0.43, 0.77, 0.35, 0.82, 0.25, 0.82);
        cairo_curve_to(cr, 0.12, 0.82, 0.0, 0.74, 0.0, 0.58);
        cairo_curve_to(cr, 0.0, 0.36, 0.38, 0.2, 0.5, 0.02);
        cairo_close_path(cr);
        break;
    }
}

// The suit sign filling the box (x, y, size × size).
void drawSuit(cairo_t* cr, SheetDrawing::Suit suit, double x, double y, double size, Rgb colour) {
    // The scale is needed only while the path is laid down. Restoring brings back the matrix but
    // keeps the path, which already has its final size and place.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size, size);
    suitPath(cr, suit);
    cairo_restore(cr);
    source(cr, colour);
    cairo_fill(cr);
}

// The outline is 1.5 wide and centred 0.75 inside the edge, so it reaches just to the edge and is
// not cut off. A card of 100 by 140 gets corners of radius 9.
void drawCardFace(cairo_t* cr, double w, double h, Rgb fill) {
    const double r = std::min(w, h) * 0.09;
    roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, r);
    source(cr, fill);
    cairo_fill_preserve(cr);
    source(cr, shade(fill, -0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Paints from back to front: a pale card with a dark outline, an inner panel in the frame's
// colour, then a lattice and a ring on that panel.
void drawCardBack(cairo_t* cr, double w, double h, Rgb fill) {
    const double r = std::min(w, h) * 0.09;
    roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, r);
    source(cr, {0.97, 0.97, 0.95, 1});
    cairo_fill_preserve(cr);
    source(cr, shade(fill, -0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    const double inset = std::min(w, h) * 0.07;
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r * 0.6);
    source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Holds the lattice inside the rounded panel; without it the diagonals would run over the pale
    // border. The clip lasts until the restore at the end.
    cairo_clip(cr);
    // A lattice of diagonals.
    source(cr, shade(fill, 0.25));
    cairo_set_line_width(cr, 1.2);
    const double step = std::max(4.0, std::min(w, h) / 9);
    // Each line moves h sideways over the full height, so it has to start as far left as -h to
    // cover the left side too.
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
    // A ring in the middle.
    const double ring = std::min(w, h) * 0.22;
    cairo_arc(cr, w / 2, h / 2, ring, 0, 2 * M_PI);
    source(cr, shade(fill, -0.2));
    cairo_fill_preserve(cr);
    source(cr, shade(fill, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

constexpr const char* kRankFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// What a cairo face holds on to: its FreeType face and library, let go with the face.
struct FaceHold {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// The face goes before its library, because closing the library also discards the faces opened
// from it.
void releaseFace(void* data) {
    auto* hold = static_cast<FaceHold*>(data);
    FT_Done_Face(hold->face);
    FT_Done_FreeType(hold->library);
    delete hold;
}

// cairo tells user data apart by the address of the key, so this must be one lasting object; its
// content does not matter.
const cairo_user_data_key_t kFaceKey{};

// The bold face the ranks are written in, read from its file; throws when it is missing.
cairo_font_face_t* rankFace() {
    // Frees the struct if a step below throws. FaceHold has no destructor, so the library has to
    // be closed by hand on that way out.
    auto hold = std::make_unique<FaceHold>();
    if (FT_Init_FreeType(&hold->library) != 0) {
        throw SourceError(kRankFont, "FreeType cannot start");
    }
    if (FT_New_Face(hold->library, kRankFont, 0, &hold->face) != 0) {
        FT_Done_FreeType(hold->library);
        throw SourceError(
            kRankFont, "the rank font is missing: install fonts-dejavu-core (scripts/setup does)");
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(hold->face, 0);
    // cairo does not own the FreeType face it draws with. Attached as user data, the hold lives as
    // long as the font face, and releaseFace runs when the last reference to that is gone.
    FaceHold* held = hold.release();
    if (cairo_font_face_set_user_data(face, &kFaceKey, held, releaseFace) != CAIRO_STATUS_SUCCESS) {
        releaseFace(held);
    }
    return face;
}

// Measures the rank at font size h, then scales its ink to the frame. It changes the context's
// matrix and does not restore it, so it should be the last thing drawn there.
void drawRank(cairo_t* cr, const std::string& rank, double w, double h, Rgb colour) {
    cairo_font_face_t* face = rankFace();
    cairo_set_font_face(cr, face);
    cairo_font_face_destroy(face); // the context holds it now
    cairo_set_font_size(cr, h);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, rank.c_str(), &ink);
    // Written as negations so that a NaN size ends here too, before the divisions below.
    if (!(ink.width > 0) || !(ink.height > 0)) {
        return;
    }
    // As tall as the frame allows; a wide rank ("10") is narrowed before it is shrunk.
    const double fitX = w * 0.92 / ink.width;
    // Ink of 120 by 75 in a frame of 100 by 100 gives fitX 0.77 and fitY 1.15, so the text is
    // squeezed to 67 % of its natural width. The limit fitX / 0.65 stops that at 65 %; beyond it
    // the height shrinks as well.
    const double fitY = std::min(h * 0.86 / ink.height, fitX / 0.65);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, std::min(fitX, fitY), fitY);
    // The origin is now the centre of the frame. The bearings lead from the text's start to the
    // corner of its ink, so this puts the middle of the ink, not of the advance, on the centre.
    cairo_move_to(cr, -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
    cairo_text_path(cr, rank.c_str());
    source(cr, colour);
    cairo_fill(cr);
}

void drawPanel(cairo_t* cr, double w, double h, Rgb fill) {
    // The 200 caps the corner radius at 24 for large panels.
    const double r = std::min({w, h, 200.0}) * 0.12;
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    // Runs from a lighter top to a darker bottom over the full height, keeping the frame's alpha.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(light, 0, shade(fill, 0.18).r, shade(fill, 0.18).g,
                                      shade(fill, 0.18).b, fill.a);
    cairo_pattern_add_color_stop_rgba(light, 1, shade(fill, -0.12).r, shade(fill, -0.12).g,
                                      shade(fill, -0.12).b, fill.a);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    // The context has its own reference to the pattern, so ours can go.
    cairo_pattern_destroy(light);
    source(cr, shade(fill, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// With round set it draws a disc with a white cross, otherwise a wide button with rounded corners;
// both share the gradient and the dark outline.
void drawButton(cairo_t* cr, double w, double h, Rgb fill, bool round) {
    if (round) {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1.5, 0, 2 * M_PI);
    } else {
        roundedRect(cr, 1.5, 1.5, w - 3, h - 3, h * 0.32);
    }
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = shade(fill, 0.35);
    const Rgb bottom = shade(fill, -0.15);
    cairo_pattern_add_color_stop_rgba(light, 0, top.r, top.g, top.b, fill.a);
    cairo_pattern_add_color_stop_rgba(light, 1, bottom.r, bottom.g, bottom.b, fill.a);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    source(cr, shade(fill, -0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (round) {
        const double arm = std::min(w, h) * 0.2;
        cairo_move_to(cr, w / 2 - arm, h / 2 - arm);
        cairo_line_to(cr, w / 2 + arm, h / 2 + arm);
        cairo_move_to(cr, w / 2 + arm, h / 2 - arm);
        cairo_line_to(cr, w / 2 - arm, h / 2 + arm);
        source(cr, {1, 1, 1, 1});
        cairo_set_line_width(cr, std::max(2.0, std::min(w, h) * 0.11));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Three circles on one centre: a dark disc, a smaller one in the frame's colour that leaves the
// first showing as a rim, and a light ring. At 100 by 100 their radii are 49, 41.2 and 27.
void drawCoin(cairo_t* cr, double w, double h, Rgb fill) {
    const double r = std::min(w, h) / 2 - 1;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    source(cr, shade(fill, -0.3));
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, r * 0.84, 0, 2 * M_PI);
    source(cr, fill);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, r * 0.55, 0, 2 * M_PI);
    source(cr, shade(fill, 0.35));
    cairo_set_line_width(cr, std::max(1.5, r * 0.12));
    cairo_stroke(cr);
}

// Lets a unique_ptr give the surface back to cairo on every way out of draw; ContextRelease does
// the same for the context.
struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Writes out only when the word matches exactly.
bool parseSuit(const std::string& word, SheetDrawing::Suit& out) {
    static constexpr std::array<std::pair<const char*, SheetDrawing::Suit>, 4> kSuits{{
        {"heart", SheetDrawing::Suit::Heart},
        {"diamond", SheetDrawing::Suit::Diamond},
        {"club", SheetDrawing::Suit::Club},
        {"spade", SheetDrawing::Suit::Spade},
    }};
    for (const auto& [name, suit] : kSuits) {
        if (word == name) {
            out = suit;
            return true;
        }
    }
    return false;
}

} // namespace

// Names the words parse accepts, so a new kind has to be added in both places. The empty word,
// which parse takes as a box, is not listed.
const char* SheetDrawing::kinds() {
    return "box, card-front, card-back, card-suit:SUIT, suit:SUIT, rank:RANK, panel, button, "
           "button-close or coin";
}

// Tries the plain words first, then splits at the first colon: "card-suit:heart" gives the kind
// CardSuit and the suit Heart. An unknown word, a missing colon or an unknown suit or rank gives
// nullopt.
std::optional<SheetDrawing> SheetDrawing::parse(const std::string& word) {
    SheetDrawing d;
    static constexpr std::array<std::pair<const char*, Kind>, 8> kPlain{{
        {"box", Kind::Box},
        {"card-front", Kind::CardFront},
        {"card-back", Kind::CardBack},
        {"panel", Kind::Panel},
        {"button", Kind::Button},
        {"button-close", Kind::Close},
        {"coin", Kind::Coin},
        {"", Kind::Box},
    }};
    for (const auto& [name, kind] : kPlain) {
        if (word == name) {
            d.kind = kind;
            return d;
        }
    }
    const auto colon = word.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const std::string head = word.substr(0, colon);
    const std::string tail = word.substr(colon + 1);
    if (head == "suit" || head == "card-suit") {
        d.kind = head == "suit" ? Kind::Suit : Kind::CardSuit;
        return parseSuit(tail, d.suit) ? std::optional(d) : std::nullopt;
    }
    static constexpr std::array<const char*, 13> kRanks{"A", "2", "3",  "4", "5", "6", "7",
                                                        "8", "9", "10", "J", "Q", "K"};
    if (head == "rank" && std::find(kRanks.begin(), kRanks.end(), tail) != kRanks.end()) {
        d.kind = Kind::Rank;
        d.rank = tail;
        return d;
    }
    return std::nullopt;
}

void SheetDrawing::draw(RgbaImage& page, int x, int y, int width, int height,
                        RgbaImage::Color color) const {
    // A box or an empty frame leaves the page as it is.
    if (kind == Kind::Box || width <= 0 || height <= 0) {
        return;
    }
    // A new surface starts fully transparent, so what a helper does not paint has alpha 0.
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    const double w = width;
    const double h = height;
    const Rgb fill = rgb(color);
    switch (kind) {
    case Kind::Box:
        break;
    case Kind::CardFront:
        drawCardFace(cr, w, h, fill);
        break;
    case Kind::CardBack:
        drawCardBack(cr, w, h, fill);
        break;
    case Kind::CardSuit: {
        drawCardFace(cr, w, h, fill);
        // The frame's colour goes to the card here, so the sign takes its own from the suit. On a
        // card of 100 by 140 the sign is 62 wide and starts at (19, 39).
        const bool red = suit == Suit::Heart || suit == Suit::Diamond;
        const double size = std::min(w, h) * 0.62;
        drawSuit(cr, suit, (w - size) / 2, (h - size) / 2, size,
                 red ? Rgb{0.78, 0.16, 0.16, 0.9} : Rgb{0.13, 0.13, 0.13, 0.9});
        break;
    }
    case Kind::Suit: {
        const double size = std::min(w, h);
        drawSuit(cr, suit, (w - size) / 2, (h - size) / 2, size, fill);
        break;
    }
    case Kind::Rank:
        drawRank(cr, rank, w, h, fill);
        break;
    case Kind::Panel:
        drawPanel(cr, w, h, fill);
        break;
    case Kind::Button:
        drawButton(cr, w, h, fill, false);
        break;
    case Kind::Close:
        drawButton(cr, w, h, fill, true);
        break;
    case Kind::Coin:
        drawCoin(cr, w, h, fill);
        break;
    }
    // Needed before the pixels are read directly, so that all drawing has reached them.
    cairo_surface_flush(surface.get());

    // Premultiplied native words to straight RGBA.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may be more than width * 4, so rows are found by it and not by
    // the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < height; ++row) {
        const auto* line =
            reinterpret_cast<const uint32_t*>(data + static_cast<long>(row) * stride);
        for (int col = 0; col < width; ++col) {
            const uint32_t p = line[col];
            // Each pixel is one 32-bit word with alpha in its top byte; shifting the word works on
            // either byte order.
            const uint32_t a = p >> 24;
            // Divides the alpha out again, rounding to nearest: channel 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and has no colour to recover,
            // so it gives 0.
            const auto straight = [a](uint32_t c) {
                return static_cast<uint8_t>(
                    a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a));
            };
            // Replaces the page's pixel and does not blend, so transparent parts of the drawing
            // clear what was there. Pixels beyond the page are dropped by set.
            page.set(x + col, y + row,
                     RgbaImage::Color{straight(p >> 16 & 0xff), straight(p >> 8 & 0xff),
                                      straight(p & 0xff), static_cast<uint8_t>(a)});
        }
    }
}

} // namespace assetc
