/*
 * Feeds small scene files, written as JSON text, to CSLoader and checks the node trees, timelines
 * and log lines that come back. The tests write a file through the fixture, load it with
 * createNode() or createTimeline(), then look nodes up by name and compare their fields. The
 * captured log in lines_ is part of the contract: a good file must leave it empty, and a bad one
 * must leave an exact set of lines. Nested files, include cycles, missing files and malformed
 * input each have a test, and the last one loads the example from the format document.
 */
#include "engine/scene/CSLoader.h"
#include "engine/nodes/Component.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/SceneHelper.h"
#include "engine/scene/SceneNodeData.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

#include "tests/engine/assets/AssetFixture.h"

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Sprite sheet shared by the tests. The star.png entry is a trimmed frame: its picture covers
// 30x30 in the texture while its source size is 32x32, so a test can tell which of the two a
// sprite reports.
const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>btn_ok.png</key><dict>
      <key>frame</key><string>{{0,0},{120,40}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{120,40}</string>
    </dict>
    <key>btn_ok_down.png</key><dict>
      <key>frame</key><string>{{0,40},{40,120}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{120,40}</string>
    </dict>
    <key>star.png</key><dict>
      <key>frame</key><string>{{0,160},{30,30}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{32,32}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>ui.png</string>
  </dict>
</dict></plist>
)";

// Adds a common set of pictures to the asset fixture. The pictures have different sizes, so a
// content size found on a loaded node shows which picture it came from.
class CSLoaderTest : public engine::testing::AssetFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the files below are written through the
        // inherited helpers.
        AssetFixture::SetUp();
        write("sheets/ui.plist", kSheet);
        // The texture must cover every frame in the sheet. The lowest one, star.png, ends at y =
        // 160 + 30 = 190, which fits in 256.
        writePng("sheets/ui.png", 256, 256);
        writePng("img/bg.png", 640, 960);
        writePng("img/bar.png", 300, 20);
    }
};

// Gives each common field a value that differs from its default, so a field the loader drops shows
// up as a failed comparison. The second half loads a root without any fields and checks the
// defaults themselves.
TEST_F(CSLoaderTest, NodeFieldsAndCustomData) {
    write("screens/main.csb", R"({
      "version": 1,
      "root": {
        "type": "Node", "name": "main", "size": [640, 960],
        "children": [
          {"type": "Node", "name": "group", "tag": 7, "position": [10.5, -20],
           "anchor": [0.5, 1], "size": [100, 50], "scale": [2, 0.5], "rotation": 45,
           "skew": [10, -5], "visible": false, "opacity": 128, "color": [255, 0, 10],
           "zOrder": 3, "customData": "kind=header;count=2"},
          {"type": "Sprite", "name": "star", "scale": 1.5, "flipX": true,
           "picture": {"frame": "star.png", "plist": "sheets/ui.plist"}},
          {"type": "Sprite", "name": "bg", "picture": {"file": "img/bg.png"}},
          {"type": "LayerColor", "name": "dim", "size": [320, 200], "color": [0, 0, 0],
           "opacity": 150}
        ]
      }
    })");
    RefPtr<Node> root = CSLoader::createNode("screens/main.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "main");
    EXPECT_EQ(root->getContentSize(), Size(640, 960));
    // Counts direct children: group, star, bg and dim.
    EXPECT_EQ(root->getChildrenCount(), 4u);

    Node* group = root->getChildByName("group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getTag(), 7);
    EXPECT_EQ(group->getPosition(), Vec2(10.5f, -20));
    EXPECT_EQ(group->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(group->getContentSize(), Size(100, 50));
    // An array scale sets the axes separately, here 2 and 0.5. The star below gives the single
    // number 1.5, which has to land on both axes.
    EXPECT_EQ(group->getScaleX(), 2);
    EXPECT_EQ(group->getScaleY(), 0.5f);
    EXPECT_EQ(group->getRotation(), 45);
    EXPECT_EQ(group->getSkewX(), 10);
    EXPECT_EQ(group->getSkewY(), -5);
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(group->getOpacity(), 128);
    EXPECT_EQ(group->getColor(), Color3B(255, 0, 10));
    EXPECT_EQ(group->getLocalZOrder(), 3);
    // customData does not become a property of the node itself. It is carried by a
    // ComExtensionData component, and the bare node below shows that no such component is attached
    // when the field is absent.
    auto* custom = group->getComponent<ComExtensionData>();
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->getCustomProperty(), "kind=header;count=2");
    // The group comes first in the file, but its zOrder of 3 puts it behind siblings that give
    // none, so getChildren() is in drawing order rather than file order.
    EXPECT_EQ(root->getChildren().back(), group); // highest z-order draws last

    auto* star = root->getChildByName<Sprite>("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getPictureName(), "star.png");
    // The size is the frame's source size, 32x32, and not the trimmed 30x30. The scale of 1.5 does
    // not enter into it either.
    EXPECT_EQ(star->getContentSize(), Size(32, 32));
    EXPECT_EQ(star->getScaleX(), 1.5f);
    EXPECT_EQ(star->getScaleY(), 1.5f);
    EXPECT_TRUE(star->isFlippedX());
    EXPECT_EQ(star->getAnchorPoint(), Vec2(0.5f, 0.5f)); // the type's default stays
    auto* bg = root->getChildByName<Sprite>("bg");
    ASSERT_NE(bg, nullptr);
    // The file gives bg no size, so the sprite takes the full 640x960 of its picture.
    EXPECT_EQ(bg->getContentSize(), Size(640, 960));

    auto* dim = root->getChildByName<LayerColor>("dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getContentSize(), Size(320, 200));
    EXPECT_EQ(dim->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(dim->getOpacity(), 150);
    // A file in which everything is understood must log nothing. Streaming allLines() puts the
    // captured text into the failure message.
    EXPECT_TRUE(lines_.empty()) << allLines();

    // Defaults for a bare node.
    write("screens/bare.csb", R"({"root": {}})");
    RefPtr<Node> bare = CSLoader::createNode("screens/bare.csb");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->getPosition(), Vec2());
    EXPECT_EQ(bare->getScaleX(), 1);
    EXPECT_TRUE(bare->isVisible());
    EXPECT_EQ(bare->getOpacity(), 255);
    // A missing tag must read as kInvalidTag, so that it can't be mistaken for a tag the file did
    // set.
    EXPECT_EQ(bare->getTag(), Node::kInvalidTag);
    EXPECT_EQ(bare->getComponent<ComExtensionData>(), nullptr);
    EXPECT_TRUE(lines_.empty()) << allLines();
}

// Covers the fields special to each widget type in one popup. The typed lookups return null for a
// node of another class, so the null checks also prove that every "type" string produced the right
// widget.
TEST_F(CSLoaderTest, WidgetFields) {
    write("popup/shop.csb", R"({
      "root": {
        "type": "Panel", "name": "panel", "size": [400, 300], "backgroundColor": [10, 20, 30],
        "backgroundOpacity": 90, "clipping": true, "touchEnabled": true,
        "swallowTouches": false,
        "children": [
          {"type": "Button", "name": "ok", "enabled": false,
           "normal": {"frame": "btn_ok.png", "plist": "sheets/ui.plist"},
           "pressed": {"frame": "btn_ok_down.png"},
           "disabled": {"file": "img/bar.png"},
           "title": {"text": "OK", "font": "fonts/main.ttf", "fontSize": 24,
                     "color": [255, 255, 0]}},
          {"type": "ImageView", "name": "icon", "picture": {"file": "img/bg.png"},
           "scale9": true, "capInsets": [4, 4, 8, 8], "size": [64, 64]},
          {"type": "Text", "name": "label", "text": "Coins", "font": "fonts/main.ttf",
           "fontSize": 18, "textColor": [1, 2, 3, 200], "hAlign": "center", "vAlign": "bottom",
           "outline": {"color": [0, 0, 0, 255], "size": 2}},
          {"type": "TextBMFont", "name": "score", "text": "1234", "font": "fonts/score.fnt"},
          {"type": "LoadingBar", "name": "bar", "picture": {"file": "img/bar.png"},
           "direction": "right", "percent": 42},
          {"type": "ScrollView", "name": "list", "size": [200, 100], "innerSize": [200, 500],
           "direction": "horizontal", "bounce": true, "clipping": false,
           "children": [{"name": "row"}]}
        ]
      }
    })");
    RefPtr<Node> root = CSLoader::createNode("popup/shop.csb");
    ASSERT_TRUE(root);
    // The root is the widget itself, so it is cast directly instead of being searched for.
    auto* panel = dynamic_cast<ui::Layout*>(root.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(400, 300));
    // The file does not state a background type. Giving backgroundColor is enough to make the
    // panel's background Solid.
    EXPECT_EQ(panel->getBackGroundColorType(), ui::BackGroundColorType::Solid);
    EXPECT_EQ(panel->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 90);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_FALSE(panel->isSwallowTouches());

    auto* ok = SceneHelper::seekByName<ui::Button>(root.get(), "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getNormalFile(), "btn_ok.png");
    EXPECT_EQ(ok->getNormalTextureResType(), ui::TextureResType::Plist);
    // The pressed picture names a frame but no plist. It resolves because the normal picture of
    // the same button has already named the sheet; an unresolved frame would log a line and fail
    // the check at the end of the test.
    EXPECT_EQ(ok->getPressedFile(), "btn_ok_down.png");
    // One button can mix sources: the normal and pressed pictures are sheet frames, while the
    // disabled one is a plain image file.
    EXPECT_EQ(ok->getDisabledFile(), "img/bar.png");
    // With no size in the file, the button takes that of its normal picture, 120x40, and not the
    // 300x20 of the disabled picture, although it is loaded as disabled.
    EXPECT_EQ(ok->getContentSize(), Size(120, 40));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTitleFontName(), "fonts/main.ttf");
    EXPECT_EQ(ok->getTitleFontSize(), 24);
    EXPECT_EQ(ok->getTitleColor(), Color3B(255, 255, 0));

    auto* icon = SceneHelper::seekByName<ui::ImageView>(root.get(), "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getFile(), "img/bg.png");
    EXPECT_EQ(icon->getTextureResType(), ui::TextureResType::Local);
    EXPECT_TRUE(icon->isScale9Enabled());
    EXPECT_EQ(icon->getCapInsets(), Rect(4, 4, 8, 8));
    // With scale9 on, the size in the file decides the widget's size, 64x64, while the renderer
    // size still reports the picture's 640x960. Both are checked so that neither is overwritten by
    // the other.
    EXPECT_EQ(icon->getContentSize(), Size(64, 64));
    EXPECT_EQ(icon->getVirtualRendererSize(), Size(640, 960));

    auto* label = SceneHelper::seekByName<ui::Text>(root.get(), "label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Coins");
    EXPECT_EQ(label->getFontName(), "fonts/main.ttf");
    EXPECT_EQ(label->getFontSize(), 18);
    // The text colour has four parts, the last being alpha, unlike the three-part title colour of
    // the button.
    EXPECT_EQ(label->getTextColor(), Color4B(1, 2, 3, 200));
    EXPECT_EQ(label->getTextHorizontalAlignment(), ui::TextHAlignment::Center);
    EXPECT_EQ(label->getTextVerticalAlignment(), ui::TextVAlignment::Bottom);
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineSize(), 2);

    auto* score = SceneHelper::seekByName<ui::TextBMFont>(root.get(), "score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "1234");
    EXPECT_EQ(score->getFntFile(), "fonts/score.fnt");

    auto* bar = SceneHelper::seekByName<ui::LoadingBar>(root.get(), "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getFile(), "img/bar.png");
    EXPECT_EQ(bar->getDirection(), ui::LoadingBarDirection::Right);
    EXPECT_EQ(bar->getPercent(), 42);
    // The size is that of the whole picture, 300x20. A percent of 42 must not shrink the widget to
    // the filled part.
    EXPECT_EQ(bar->getContentSize(), Size(300, 20));

    auto* list = SceneHelper::seekByName<ui::ScrollView>(root.get(), "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), Size(200, 100));
    // The inner container keeps its own size, 200x500, apart from the visible 200x100 of the list.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 500));
    EXPECT_EQ(list->getDirection(), ui::ScrollViewDirection::Horizontal);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_FALSE(list->isClippingEnabled());
    Node* row = SceneHelper::seekNodeByName(root.get(), "row");
    ASSERT_NE(row, nullptr);
    // Children listed under a ScrollView go into its inner container, not directly beneath the
    // list. Code that walks the parents of a row therefore meets the container first.
    EXPECT_EQ(row->getParent(), list->getInnerContainer());
    EXPECT_TRUE(lines_.empty()) << allLines();
}

TEST_F(CSLoaderTest, NestedFilesLoadInPlaceWithTheirOwnTimeline) {
    write("parts/coin.csb", R"({
      "root": {"name": "coinRoot", "id": 0, "position": [1, 1], "scale": 3,
               "children": [{"name": "shine", "id": 2, "tag": 99}]},
      "timeline": {"duration": 10, "tracks": [
        {"node": 2, "property": "rotation", "keys": [{"frame": 0, "value": 0},
                                                  {"frame": 10, "value": 90}]}]}
    })");
    write("screens/hud.csb", R"({
      "root": {"name": "hud", "children": [
        {"type": "ProjectNode", "file": "parts/coin.csb", "name": "coinA", "id": 1,
         "position": [50, 60], "children": [{"name": "extra", "id": 3}]},
        {"type": "ProjectNode", "file": "parts/coin.csb", "name": "coinB", "id": 2}
      ]},
      "timeline": {"duration": 10, "tracks": [
        {"node": 1, "property": "position", "keys": [{"frame": 0, "value": [50, 60]},
                                                  {"frame": 10, "value": [150, 60]}]},
        {"node": 2, "property": "position", "keys": [{"frame": 0, "value": [0, 0]},
                                                  {"frame": 10, "value": [0, 80]}]},
        {"node": 3, "property": "opacity", "keys": [{"frame": 10, "value": 7}]}]}
    })");
    // The hud is added to the running scene below, so a scene has to be started and one frame
    // stepped before that.
    Director::getInstance()->runWithScene(Scene::create());
    frames(1);
    ActionTimeline* outer = nullptr;
    // This overload also hands back the timeline of the outer file through its second argument.
    // The timelines of the nested files are reached through SceneNodeData instead.
    RefPtr<Node> hud = CSLoader::createNode("screens/hud.csb", outer);
    ASSERT_TRUE(hud);
    ASSERT_NE(outer, nullptr);
    Director::getInstance()->getRunningScene()->addChild(hud.get());

    Node* coinA = hud->getChildByName("coinA");
    ASSERT_NE(coinA, nullptr);
    // The including file's fields win; the nested root's own fields stay where not given.
    EXPECT_EQ(coinA->getPosition(), Vec2(50, 60));
    // coinA gives no scale, so the 3 from coin.csb remains, whereas the nested position [1, 1] has
    // been replaced by [50, 60].
    EXPECT_EQ(coinA->getScaleX(), 3);
    ASSERT_NE(coinA->getChildByName("shine"), nullptr);
    // Children listed on the ProjectNode are added next to those of the nested file, so coinA
    // holds both "shine" and "extra".
    EXPECT_NE(coinA->getChildByName("extra"), nullptr);
    // Both coins contain a node with tag 99. The search meets coinA first, so its shine is the one
    // returned.
    EXPECT_EQ(SceneHelper::seekNodeByTag(hud.get(), 99), coinA->getChildByName("shine"));
    EXPECT_EQ(SceneHelper::seekNodeByName(hud.get(), "shine"), coinA->getChildByName("shine"));

    SceneNodeData* data = SceneNodeData::of(coinA);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isNestedRoot());
    EXPECT_EQ(data->getKind(), "ProjectNode");
    EXPECT_EQ(data->getFile(), "parts/coin.csb");
    // The root of an included file has two ids: 1 is what the outer file calls it, and 0 is what
    // coin.csb calls its own root. Each timeline needs the id from its own file.
    EXPECT_EQ(data->getNodeId(), 1);
    EXPECT_EQ(data->getRootNodeId(), 0);
    ASSERT_NE(data->getTimeline(), nullptr);
    EXPECT_EQ(coinA->getUserObject(), data->getTimeline());
    // Each instance has its own timeline.
    EXPECT_NE(SceneNodeData::of(hud->getChildByName("coinB"))->getTimeline(), data->getTimeline());

    // The outer timeline moves coinA and coinB but leaves the nested "shine" (id 2 in its
    // own file, like coinB in the outer one) alone; the nested timeline turns only that
    // instance's shine.
    hud->runAction(outer);
    // Frame 10 holds the last key of each track, so the expected values are those keys as written,
    // with no interpolation involved.
    outer->gotoFrameAndPause(10);
    EXPECT_EQ(coinA->getPosition(), Vec2(150, 60));
    EXPECT_EQ(hud->getChildByName("coinB")->getPosition(), Vec2(0, 80));
    // Were ids shared between files, the track for node 2 would have moved this node to (0, 80)
    // along with coinB.
    EXPECT_EQ(coinA->getChildByName("shine")->getPosition(), Vec2());
    EXPECT_EQ(coinA->getChildByName("extra")->getOpacity(), 7); // given by the outer file
    coinA->runAction(data->getTimeline());
    data->getTimeline()->gotoFrameAndPause(10);
    EXPECT_EQ(coinA->getChildByName("shine")->getRotation(), 90);
    // Running the nested timeline must not disturb what the outer one has set on the same node.
    EXPECT_EQ(coinA->getPosition(), Vec2(150, 60));
    // The other instance is built from the same file and has the same ids inside, yet stays at 0
    // because its own timeline has not been run.
    EXPECT_EQ(hud->getChildByName("coinB")->getChildByName("shine")->getRotation(), 0);
    EXPECT_TRUE(lines_.empty()) << allLines();
}

// Loading a.csb opens b.csb, which includes both a.csb and itself. Each of these is already on the
// chain of files being loaded, so the loader stops there, keeps a childless node under the given
// name and logs the chain that led to it.
TEST_F(CSLoaderTest, IncludeCycleLeavesAnEmptyNodeAndOneLine) {
    write("a.csb", R"({"root": {"name": "a", "children": [
        {"type": "ProjectNode", "name": "toB", "file": "b.csb"}]}})");
    write("b.csb", R"({"root": {"name": "b", "children": [
        {"type": "ProjectNode", "name": "toA", "file": "a.csb"},
        {"type": "ProjectNode", "name": "self", "file": "b.csb"}]}})");
    RefPtr<Node> a = CSLoader::createNode("a.csb");
    ASSERT_TRUE(a);
    Node* b = a->getChildByName("toB");
    ASSERT_NE(b, nullptr);
    Node* toA = b->getChildByName("toA");
    ASSERT_NE(toA, nullptr);
    EXPECT_EQ(toA->getChildrenCount(), 0u);
    ASSERT_NE(b->getChildByName("self"), nullptr);
    EXPECT_EQ(b->getChildByName("self")->getChildrenCount(), 0u);
    EXPECT_EQ(countLines("include cycle a.csb -> b.csb -> a.csb"), 1u) << allLines();
    EXPECT_EQ(countLines("include cycle a.csb -> b.csb -> b.csb"), 1u) << allLines();
    // One line for each include that closes a cycle, and nothing more from following them further.
    EXPECT_EQ(lines_.size(), 2u) << allLines();
}

// The same missing scene is asked for four times, three times directly and once as an include, and
// must be logged once. The load of the host file still succeeds.
TEST_F(CSLoaderTest, MissingFilesAreReportedOnceAsScenes) {
    EXPECT_EQ(CSLoader::createNode("popup/none.csb"), nullptr);
    EXPECT_EQ(CSLoader::createNode("popup/none.csb"), nullptr);
    EXPECT_EQ(CSLoader::createTimeline("popup/none.csb"), nullptr);
    write("popup/host.csb", R"({"root": {"children": [
        {"type": "ProjectNode", "name": "gone", "file": "popup/none.csb", "position": [5, 5]},
        {"type": "Sprite", "name": "pic", "picture": {"frame": "nope.png"}}]}})");
    RefPtr<Node> host = CSLoader::createNode("popup/host.csb");
    ASSERT_TRUE(host);
    Node* gone = host->getChildByName("gone");
    ASSERT_NE(gone, nullptr);
    // The node standing in for the missing file still gets the fields of the including file, so
    // the layout around it holds.
    EXPECT_EQ(gone->getPosition(), Vec2(5, 5));
    // The sprite remembers the frame name it was given even though no such frame was found.
    EXPECT_EQ(host->getChildByName<Sprite>("pic")->getPictureName(), "nope.png");
    // Compares the whole log, so it fixes the order of the lines as well as their number.
    EXPECT_EQ(lines_, (std::vector<std::string>{"missing scene: popup/none.csb",
                                                "missing frame: nope.png"}));
}

// Runs two kinds of bad file through the loader: text that is not valid JSON, reported with a
// position, and valid JSON of the wrong shape, reported by what is absent.
TEST_F(CSLoaderTest, MalformedFilesGiveNothingAndOneLineWithTheOffset) {
    struct Case {
        std::string content;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"{\"root\": {\"name\": \"x\",}}", "malformed JSON at byte offset 23 (line 1)"},
        {"{\"root\":\n {\"name\": \"x\"}\n", "malformed JSON at byte offset 24 (line 3)"},
        {"{\"root\": {}} junk", "malformed JSON at byte offset 13 (line 1)"},
        {"", "malformed JSON at byte offset 0 (line 1)"},
        {"[1, 2]", "the top level is not an object"},
        {"{\"timeline\": {}}", "no 'root' node object"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].content);
        // Without this, lines from earlier cases would count towards the single line expected
        // below.
        lines_.clear();
        // Each case gets a file name of its own, so nothing remembered under an earlier name can
        // answer for it.
        const std::string name = "bad" + std::to_string(i) + ".csb";
        write(name, cases[i].content);
        EXPECT_EQ(CSLoader::createNode(name), nullptr);
        ASSERT_EQ(lines_.size(), 1u) << allLines();
        // Looks for the message inside the line instead of comparing the whole, which leaves room
        // for more detail around it.
        EXPECT_NE(lines_[0].find("CSLoader: " + name + ": " + cases[i].expected), std::string::npos)
            << lines_[0];
    }
}

// Mistakes inside a well-formed file are not fatal. Each bad field falls back to its default with
// one line that names the node by its path, and the rest of the tree still loads.
TEST_F(CSLoaderTest, BadFieldsKeepDefaultsWithOneLineEach) {
    write("odd.csb", R"({"root": {"name": "root", "children": [
        {"name": "n1", "position": "left", "opacity": 300, "scale": [1], "visibel": false},
        {"type": "Hologram", "name": "n2", "color": [1, 2]},
        {"type": "Particle", "name": "fx", "file": "fx/sparkle.plist"},
        {"type": "Skeleton", "name": "hero", "file": "anim/hero.json"},
        42
      ]}})");
    RefPtr<Node> root = CSLoader::createNode("odd.csb");
    ASSERT_TRUE(root);
    // Five entries are listed, but the number 42 is not an object and is skipped, leaving four.
    // The node of unknown type is kept as a plain Node.
    EXPECT_EQ(root->getChildrenCount(), 4u);
    Node* n1 = root->getChildByName("n1");
    EXPECT_EQ(n1->getPosition(), Vec2());
    EXPECT_EQ(n1->getOpacity(), 255);
    EXPECT_EQ(n1->getScaleX(), 1);
    EXPECT_EQ(root->getChildByName("n2")->getColor(), Color3B::white());
    // These two types refer to files that the test does not write, and no line is expected for
    // them. The loader records the path in SceneNodeData and does not report the file as absent.
    for (const char* name : {"fx", "hero"}) {
        SceneNodeData* data = SceneNodeData::of(root->getChildByName(name));
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(data->getFile(),
                  std::string(name) == "fx" ? "fx/sparkle.plist" : "anim/hero.json");
    }
    EXPECT_EQ(SceneNodeData::of(root->getChildByName("hero"))->getKind(), "Skeleton");

    const std::vector<std::string> expected = {
        "node 'root/n1': 'position' should be [x, y]",
        "node 'root/n1': 'scale' should be a number or [x, y]",
        "node 'root/n1': 'opacity' should be 0..255",
        "node 'root/n1': unknown field 'visibel' ignored",
        "node 'root/n2': unknown type 'Hologram'; loaded as a plain Node",
        "node 'root/n2': 'color' should be [r, g, b] of 0..255",
        "node 'root': a child is not an object; skipped",
    };
    // Each message must occur once, in any order. The comparison of totals afterwards rules out
    // lines that are not in the list.
    for (const std::string& e : expected) {
        EXPECT_EQ(countLines("CSLoader: odd.csb: " + e), 1u) << e << "\n" << allLines();
    }
    EXPECT_EQ(lines_.size(), expected.size()) << allLines();
}

// A scene without a timeline gives null quietly, unlike a scene file that is missing. The second
// file mixes good and bad tracks to show which mistakes drop a track and which are just reported.
TEST_F(CSLoaderTest, TimelineOnlyWhenTheFileHasOne) {
    write("plain.csb", R"({"root": {}})");
    EXPECT_EQ(CSLoader::createTimeline("plain.csb"), nullptr);
    write("anim.csb", R"({"root": {"id": 3}, "timeline": {"duration": 30, "speed": 2,
        "tracks": [{"node": 3, "property": "opacity", "keys": [{"frame": 0, "value": 0}]},
                   {"node": 4, "property": "opacity", "keys": [{"frame": 0, "value": 0}]},
                   {"node": 3, "property": "glow", "keys": [{"frame": 0, "value": 0}]},
                   {"node": 3, "property": "scale", "keys": [{"frame": 0, "value": "big"}]},
                   {"node": 3, "property": "rotation", "keys": [{"frame": 5, "value": 1},
                                                             {"frame": 5, "value": 2}]}],
        "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "bad", "start": 5, "end": 99}]}})");
    ActionTimeline* timeline = CSLoader::createTimeline("anim.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getDuration(), 30);
    EXPECT_EQ(timeline->getTimeSpeed(), 2);
    // Five tracks are listed. Those with the unknown property, the bad key value and the repeated
    // frame are dropped, which leaves track 0 and track 1.
    EXPECT_EQ(timeline->getData().tracks.size(), 2u); // the unknown id still loads
    EXPECT_TRUE(timeline->isAnimationInfoExists("in"));
    // "bad" ends on frame 99, past the duration of 30, so it is rejected, while "in" with 0 to 10
    // is kept from the same list.
    EXPECT_FALSE(timeline->isAnimationInfoExists("bad"));
    for (const char* e : {"timeline track 1: no node has id 4",
                          "timeline track 2: unknown property 'glow'; skipped",
                          "timeline track 3 key 0: 'value' should be a number or [x, y]",
                          "timeline track 4: two key frames on frame 5; skipped",
                          "timeline: 'animations' should be"}) {
        EXPECT_EQ(countLines(std::string("CSLoader: anim.csb: ") + e), 1u) << e << "\n"
                                                                           << allLines();
    }
    // The log was not cleared after plain.csb, so this total also shows that asking that file for
    // a timeline logged nothing.
    EXPECT_EQ(lines_.size(), 5u) << allLines();
}

} // namespace

namespace {

// The example in docs/scene-format.md must load as written, without a single log line.
TEST_F(CSLoaderTest, TheDocumentedExampleLoadsCleanly) {
    // Reads the document from the source tree, so the build has to define the macro as a path
    // string and the tree must be present when the test runs.
    std::ifstream doc(std::string(MORVANE_SOURCE_DIR) + "/docs/scene-format.md");
    ASSERT_TRUE(doc) << "docs/scene-format.md";
    const std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
    const auto example = text.find("## Example");
    ASSERT_NE(example, std::string::npos);
    const auto begin = text.find("```json\n", example);
    // The opening fence with its "json" and line break is 3 + 4 + 1 = 8 characters. The search for
    // the closing fence starts after them, since it would otherwise match the opening one.
    const auto end = text.find("```", begin + 8);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    write("popup/notice.csb", text.substr(begin + 8, end - begin - 8));

    std::string frames;
    for (const char* name : {"panel_bg.png", "btn_ok.png", "btn_ok_down.png"}) {
        frames += std::string("<key>") + name +
                  "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>";
    }
    // This sheet has no metadata and so does not name its texture. The picture is written beside
    // it under the same base name.
    write("sheets/popup.plist",
          "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    writePng("sheets/popup.png", 16, 16);
    write("parts/coin.csb", R"({"root": {"name": "coinRoot"}})");

    ActionTimeline* timeline = nullptr;
    RefPtr<Node> root = CSLoader::createNode("popup/notice.csb", timeline);
    ASSERT_TRUE(root);
    ASSERT_NE(timeline, nullptr);
    // The animation "open" and the button "ok" are names from the document, so renaming them there
    // means changing them here too.
    EXPECT_TRUE(timeline->isAnimationInfoExists("open"));
    EXPECT_NE(SceneHelper::seekByName<ui::Button>(root.get(), "ok"), nullptr);
    EXPECT_TRUE(lines_.empty()) << allLines();
}

} // namespace
