#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Sprite;

// A picture named in a scene file: an image file, or a frame of a sprite sheet (with the
// sheet to load first, when the file names one).
struct ScenePicture {
    enum class Kind { None, File, Frame };

    Kind kind = Kind::None;
    std::string name;
    std::string plist;

    bool empty() const { return kind == Kind::None || name.empty(); }
    ui::TextureResType resType() const {
        return kind == Kind::Frame ? ui::TextureResType::Plist : ui::TextureResType::Local;
    }
    // Loads the named sheet, if any (the cache loads each sheet once).
    void loadSheet() const;
    // Shows the picture on a sprite (after loading its sheet).
    void applyTo(Sprite* sprite) const;
    bool operator==(const ScenePicture&) const = default;
};

} // namespace engine
