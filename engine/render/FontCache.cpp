/*
 * Turns a font name into a cairo face by way of a path and a FreeType face, and remembers the
 * results. `byPath_` owns the faces read from files, `byName_` holds bare pointers to them or to
 * the fallback, and `fallback_` owns a reference of its own. A FreeType face must outlive the
 * cairo face built on it, so each successful load hangs a release callback on the cairo face,
 * which may run after the cache is gone.
 */
#include "engine/render/FontCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <cstdlib>

namespace engine::render {
namespace {

// FreeType's allocator for our library. It lives as long as the program, so a library whose
// last face cairo releases late still has a valid allocator to free itself with.
void* ftAlloc(FT_Memory, long size) {
    return std::malloc(static_cast<std::size_t>(size));
}
void ftFree(FT_Memory, void* block) {
    std::free(block);
}
void* ftRealloc(FT_Memory, long, long newSize, void* block) {
    return std::realloc(block, static_cast<std::size_t>(newSize));
}
FT_MemoryRec_ ftMemory = {nullptr, ftAlloc, ftFree, ftRealloc};

// What a cairo face holds on to: its FreeType face and a reference to the library.
struct FaceHold {
    FT_Library library;
    FT_Face face;
};

// The face goes first because it belongs to the library; FT_Done_Library then gives up one
// reference and frees the library at the last one.
void releaseFace(void* data) {
    auto* hold = static_cast<FaceHold*>(data);
    FT_Done_Face(hold->face);
    FT_Done_Library(hold->library);
    delete hold;
}

const cairo_user_data_key_t kFaceKey{};

} // namespace

FontCache::FontCache() : fallback_(ownFontFace(nullptr)) {
    FT_Library library = nullptr;
    if (FT_New_Library(&ftMemory, &library) != 0) {
        Log::error("renderer: FreeType did not start; labels use cairo's own font");
        // `library_` stays null, so each load fails and `fallbackFace` ends at cairo's own face.
        return;
    }
    // FT_New_Library starts with no modules, so without this no font format could be read.
    FT_Add_Default_Modules(library);
    FT_Set_Default_Properties(library);
    library_ = library;
}

FontCache::~FontCache() {
    clear();
    if (library_) {
        FT_Done_Library(library_);
    }
}

void FontCache::clear() {
    // Names go with the faces they point to, else a later lookup could return a freed face.
    byName_.clear();
    byPath_.clear();
    fallback_.reset();
}

cairo_font_face_t* FontCache::faceForName(const std::string& fontName) {
    if (fontName.empty()) {
        return fallbackFace();
    }
    if (auto it = byName_.find(fontName); it != byName_.end()) {
        return it->second;
    }
    cairo_font_face_t* face = nullptr;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fontName);
    if (path.empty()) {
        Log::missingAsset("font", fontName);
    } else {
        face = faceForFile(path);
    }
    if (!face) {
        face = fallbackFace();
    }
    byName_.emplace(fontName, face);
    return face;
}

cairo_font_face_t* FontCache::fallbackFace() {
    if (!fallback_) {
        cairo_font_face_t* face = faceForFile(kFallbackFontPath);
        if (face) {
            // The face is already owned by `byPath_`; the extra reference keeps the two owners
            // from releasing it twice.
            fallback_ = ownFontFace(cairo_font_face_reference(face));
        } else {
            Log::missingAsset("font", kFallbackFontPath);
            fallback_ = ownFontFace(cairo_toy_font_face_create(
                "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL));
        }
    }
    return fallback_.get();
}

cairo_font_face_t* FontCache::faceForFile(const std::string& fullPath) {
    auto it = byPath_.find(fullPath);
    if (it == byPath_.end()) {
        // A failed load is stored as null, so the file is not read or logged again.
        it = byPath_.emplace(fullPath, load(fullPath)).first;
    }
    return it->second.get();
}

FontFacePtr FontCache::load(const std::string& fullPath) {
    FontFacePtr none = ownFontFace(nullptr);
    if (!library_) {
        return none;
    }
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library_, fullPath.c_str(), 0, &ftFace) != 0) {
        Log::error("renderer: cannot read the font " + fullPath);
        return none;
    }
    FontFacePtr face = ownFontFace(cairo_ft_font_face_create_for_ft_face(ftFace, 0));
    auto* hold = new FaceHold{library_, ftFace};
    // Pays for the FT_Done_Library in `releaseFace`.
    FT_Reference_Library(library_);
    if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(face.get(), &kFaceKey, hold, releaseFace) !=
            CAIRO_STATUS_SUCCESS) {
        Log::error("renderer: cairo cannot use the font " + fullPath);
        // The callback was not attached, so the hold is released by hand, after the cairo face
        // that uses it.
        face.reset();
        releaseFace(hold);
        return none;
    }
    return face;
}

} // namespace engine::render
