/*
 * Drives SpriteFrameCache with a property-list sheet written to disk and checks the frames, their
 * shared texture and the log lines that come out. Several tests write kSheet, whole or edited, and
 * load it by relative name, so control runs from the sheet through its XML to the frames and the
 * page image beside it. Failures are judged by the log as much as by the return value: a missing
 * name is reported once however often it is asked for, and a bad sheet gives one line and leaves
 * the cache empty.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

// Two frames that cover different paths: card_back.png is upright and fills its source size, while
// star.png is rotated, smaller than its source, has a fractional offset and is written with spaces
// inside its rect. Other tests edit this text by searching for exact fragments, so a change in
// spacing or line breaks here has to be matched there.
const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>card_back.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{60,90}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{60,90}}</string>
            <key>sourceSize</key><string>{60,90}</string>
        </dict>
        <key>star.png</key>
        <dict>
            <key>frame</key><string>{{64, 4}, {20, 30}}</string>
            <key>offset</key><string>{-1.5,2}</string>
            <key>rotated</key><true/>
            <key>sourceColorRect</key><string>{{4,1},{30,20}}</string>
            <key>sourceSize</key><string>{40,24}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>size</key><string>{128,128}</string>
        <key>textureFileName</key><string>cards.png</string>
    </dict>
</dict>
</plist>
)";

class SpriteFrameCacheTest : public engine::testing::AssetFixture {
protected:
    SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, LoadsFramesOfASheetWithTheirPage) {
    write("sheets/cards.plist", kSheet);
    writePng("sheets/cards.png", 128, 128);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/cards.plist"));
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("sheets/cards.plist"));
    EXPECT_EQ(cache()->size(), 2u);

    SpriteFrame* back = cache()->getSpriteFrameByName("card_back.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getName(), "card_back.png");
    EXPECT_EQ(back->getRect(), Rect(2, 4, 60, 90));
    EXPECT_FALSE(back->isRotated());
    EXPECT_EQ(back->getOriginalSize(), Size(60, 90));
    ASSERT_NE(back->getTexture(), nullptr);
    // The sheet names its page as plain cards.png, and the name is resolved against the folder of
    // the sheet, not against the root.
    EXPECT_EQ(back->getTexture()->getPath(), root_.string() + "/sheets/cards.png");
    EXPECT_EQ(back->getTexture()->getContentSize(), Size(128, 128));

    SpriteFrame* star = cache()->getSpriteFrameByName("star.png");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isRotated());
    // The rect keeps the numbers of the sheet, 20 wide and 30 high, and is not swapped for the
    // rotation. The original size of 40 by 24 is a separate value, read from sourceSize.
    EXPECT_EQ(star->getRect(), Rect(64, 4, 20, 30));
    EXPECT_EQ(star->getOffset(), Vec2(-1.5f, 2));
    EXPECT_EQ(star->getOriginalSize(), Size(40, 24));
    // Compared by pointer: both frames share one texture object.
    EXPECT_EQ(star->getTexture(), back->getTexture());
    EXPECT_TRUE(lines_.empty()) << allLines();

    // Loading again changes nothing; removing forgets the sheet too.
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/cards.plist"));
    EXPECT_EQ(cache()->size(), 2u);
    cache()->removeSpriteFrames();
    EXPECT_EQ(cache()->size(), 0u);
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded("sheets/cards.plist"));
}

TEST_F(SpriteFrameCacheTest, MissingFrameIsReportedOnceAndEmptyNamesNever) {
    EXPECT_EQ(cache()->getSpriteFrameByName("ghost.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("ghost.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName(""), nullptr);
    // findSpriteFrame is the quiet lookup: other.png is missing too, yet the log below has no line
    // for it.
    EXPECT_EQ(cache()->findSpriteFrame("other.png"), nullptr);
    EXPECT_EQ(lines_, (std::vector<std::string>{"missing frame: ghost.png"}));
}

TEST_F(SpriteFrameCacheTest, AddedFrameIsNamedAndReplacesAnEarlierOne) {
    // The RefPtrs keep both frames alive on their own, whatever the cache lets go of when one
    // replaces the other. A frame may be made without a texture.
    RefPtr<SpriteFrame> a = SpriteFrame::create(nullptr, Rect(0, 0, 1, 1), false, {}, Size(1, 1));
    RefPtr<SpriteFrame> b = SpriteFrame::create(nullptr, Rect(0, 0, 2, 2), false, {}, Size(2, 2));
    cache()->addSpriteFrame(a.get(), "dot");
    cache()->addSpriteFrame(b.get(), "dot");
    EXPECT_EQ(cache()->getSpriteFrameByName("dot"), b.get());
    EXPECT_EQ(b->getName(), "dot");
    cache()->removeSpriteFrameByName("dot");
    EXPECT_FALSE(cache()->hasSpriteFrame("dot"));
}

TEST_F(SpriteFrameCacheTest, MissingPageIsReportedOnceAndFramesStayUsable) {
    write("sheets/cards.plist", kSheet);
    // The page image was not written, yet loading succeeds, because names and geometry come from
    // the sheet alone. Callers have to expect a frame whose texture is null.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/cards.plist"));
    // The missing page is logged relative to the root, not as a full path.
    EXPECT_EQ(lines_, (std::vector<std::string>{"missing file: sheets/cards.png"}));
    SpriteFrame* star = cache()->getSpriteFrameByName("star.png");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getTexture(), nullptr);
    EXPECT_EQ(star->getOriginalSize(), Size(40, 24));
}

TEST_F(SpriteFrameCacheTest, MissingSheetIsReportedOnce) {
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("sheets/none.plist"));
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("sheets/none.plist"));
    EXPECT_EQ(lines_, (std::vector<std::string>{"missing file: sheets/none.plist"}));
}

TEST_F(SpriteFrameCacheTest, BadSheetsLogOneLineAndAddNothing) {
    std::string sheet = kSheet;
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = sheet;
        // Replaces the first match. If the fragment is gone from kSheet, find gives npos and
        // replace throws std::out_of_range, so a case cannot quietly run with an unedited sheet.
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        std::string content;
        std::string expected; // part of the one log line
    };
    // Apart from the second, every case spoils kSheet in one spot, so its log line can be tied to
    // one cause. The second is well-formed XML with an array where the root dict belongs. The
    // others cover a broken closing tag, an unknown format number, a rect short of one number, a
    // string in place of a boolean, a size that is not a number and a missing frames dict.
    const std::vector<Case> cases = {
        {with("</dict>\n</plist>", "</dict>\n</plis>"), "XML error at offset "},
        {"<plist><array/></plist>", "no <plist><dict> root"},
        {with("<integer>2</integer>", "<integer>3</integer>"), "format 3 is not supported"},
        {with("{{64, 4}, {20, 30}}", "{{64,4},{20}}"), "frame 'star.png' (offset "},
        {with("<true/>", "<string>yes</string>"), "'rotated' is <string>"},
        {with("{40,24}", "{40,x}"), "bad 'sourceSize' '{40,x}'"},
        {with("<key>frames</key>", "<key>framez</key>"), "no 'frames' dict"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].expected);
        // The check below wants exactly one line, so lines of the previous case have to go first.
        lines_.clear();
        // A new name for every case keeps once-only reports and loaded marks of earlier cases from
        // hiding a result.
        const std::string name = "bad" + std::to_string(i) + ".plist";
        write(name, cases[i].content);
        writePng("bad" + std::to_string(i) + ".png", 8, 8);
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(name));
        // The edited sheets name cards.png, which does not exist here, so looking for the page of
        // a rejected sheet would add a second line and fail.
        ASSERT_EQ(lines_.size(), 1u) << allLines();
        EXPECT_NE(lines_[0].find(name + ": "), std::string::npos) << lines_[0];
        EXPECT_NE(lines_[0].find(cases[i].expected), std::string::npos) << lines_[0];
        // In the star.png cases card_back.png is listed first and is well formed, so a size of
        // zero shows that a sheet is added as a whole or not at all.
        EXPECT_EQ(cache()->size(), 0u);
        EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(name));
    }
}

TEST_F(SpriteFrameCacheTest, PageDefaultsToTheSheetNameAsPng) {
    std::string sheet = kSheet;
    const std::string meta = "<key>textureFileName</key><string>cards.png</string>";
    // With the key and its value cut out, the page name has to come from the sheet's own path:
    // ui/icons.plist leads to ui/icons.png.
    sheet.erase(sheet.find(meta), meta.size());
    write("ui/icons.plist", sheet);
    writePng("ui/icons.png", 64, 64);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("ui/icons.plist"));
    ASSERT_NE(cache()->getSpriteFrameByName("star.png")->getTexture(), nullptr);
    // The metadata still says 128 by 128, so 64 by 64 shows that the size is read from the image
    // and not from the sheet.
    EXPECT_EQ(cache()->getSpriteFrameByName("star.png")->getTexture()->getContentSize(),
              Size(64, 64));
}

} // namespace
