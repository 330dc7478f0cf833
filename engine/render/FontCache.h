#pragma once

#include "engine/render/CairoPtr.h"

#include <string>
#include <unordered_map>

struct FT_LibraryRec_;

namespace engine::render {

// Font faces for cairo, read with FreeType from font files. Owns one FreeType library; every
// face keeps a reference to it, so the library ends with the last face, even when cairo
// holds a face in its own caches after this cache has gone.
//
// A label names its font by file; the name is looked up through FileUtils. A name that is
// not found, or a file FreeType cannot read, is logged once and the label gets the fallback
// font (DejaVu Sans). When even that is missing, cairo's own sans-serif face stands in.
class FontCache {
public:
    static constexpr const char* kFallbackFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The face for a label's font name; an empty name gets the fallback silently.
    cairo_font_face_t* faceForName(const std::string& fontName);
    cairo_font_face_t* fallbackFace();
    // Faces loaded from files so far (the fallback included once it was needed).
    std::size_t fileCount() const { return byPath_.size(); }
    void clear();

private:
    // The face of a font file, or nullptr when FreeType cannot read it (logged once).
    cairo_font_face_t* faceForFile(const std::string& fullPath);
    FontFacePtr load(const std::string& fullPath);

    FT_LibraryRec_* library_ = nullptr;
    std::unordered_map<std::string, FontFacePtr> byPath_;
    std::unordered_map<std::string, cairo_font_face_t*> byName_;
    FontFacePtr fallback_;
};

} // namespace engine::render
