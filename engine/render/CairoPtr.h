/*
 * Ties cairo objects to the calls that release them, so that early returns leak nothing. The
 * deleter is a function pointer held in the smart pointer, which therefore has no default
 * constructor; even an empty one is made through a helper, as in `ownSurface(nullptr)`. A helper
 * takes over the caller's reference without adding one, so a borrowed object needs cairo's
 * reference call first.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace engine::render {

// Owning pointers to cairo objects; each gives its reference back with cairo's own call.
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;
using FontOptionsPtr = std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)>;

inline SurfacePtr ownSurface(cairo_surface_t* surface) {
    return SurfacePtr(surface, &cairo_surface_destroy);
}
inline ContextPtr ownContext(cairo_t* context) {
    return ContextPtr(context, &cairo_destroy);
}
inline PatternPtr ownPattern(cairo_pattern_t* pattern) {
    return PatternPtr(pattern, &cairo_pattern_destroy);
}
inline FontFacePtr ownFontFace(cairo_font_face_t* face) {
    return FontFacePtr(face, &cairo_font_face_destroy);
}
// Font options are not reference counted, so one object must have a single owner.
inline FontOptionsPtr ownFontOptions(cairo_font_options_t* options) {
    return FontOptionsPtr(options, &cairo_font_options_destroy);
}

} // namespace engine::render
