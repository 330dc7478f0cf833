#pragma once

#include "engine/base/RefPtr.h"
#include "engine/sprites/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

// Every sprite frame the game knows by name, filled from property-list sheets (see
// docs/sheet-format.md) or frame by frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads the frames of a sheet once; later calls for the same sheet do nothing. A
    // missing or malformed sheet is logged and adds nothing. A missing page image is
    // reported once and the frames are still added (without a texture), so that only the
    // page shows up as missing. Returns whether the sheet's frames are in the cache.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Replaces a frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // A missing name is reported once as a missing frame; nullptr.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Looks a name up without reporting it when it is missing.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return findSpriteFrame(name); }
    void removeSpriteFrameByName(const std::string& name);
    // Drops every frame and forgets which sheets were loaded.
    void removeSpriteFrames();
    std::size_t size() const { return frames_.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
    std::set<std::string, std::less<>> loadedSheets_;
};

} // namespace engine
