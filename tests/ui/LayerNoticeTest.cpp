/*
 * Checks a popup from opening to removal: it is created, filled from a scene file with texts from
 * the string table, plays its opening frames, and goes away after its closing frames. Timing is
 * counted in exact steps, which works because one fixture step of 1/60 s moves the timeline by one
 * frame. The scene, the names of its parts, the sounds and the text table are written by the
 * fixture first, since the popup looks them up while it is created and set up. Further tests cover
 * repeated closing, a cancelled press and scenes that are missing or have no parts.
 */
#include "ui/LayerNotice.h"

#include "engine/nodes/Layer.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/Layout.h"
#include "services/Localization.h"
#include "services/Settings.h"
#include "services/TextTable.h"
#include "tests/ui/GameUiFixture.h"

namespace {

using engine::Vec2;

// A notice scene with every part, under fixture names for the UI-name entries. The panel
// fades in over frames 0..35 and out over 80..100.
const char* const kScene = R"({
  "version": 1,
  "root": {
    "type": "Node", "name": "notice", "size": [1280, 720],
    "children": [
      {"type": "Panel", "name": "t_backdrop", "size": [1280, 720]},
      {"type": "Node", "name": "t_panel", "position": [640, 360], "children": [
        {"type": "Node", "id": 1, "name": "t_inner", "children": [
          {"type": "Node", "name": "t_title", "position": [0, 150],
           "children": [{"type": "Text", "name": "Text", "text": "title"}]},
          {"type": "Text", "name": "t_body", "text": "body", "size": [500, 0]},
          {"type": "Button", "name": "t_close", "position": [250, 150], "size": [60, 60]},
          {"type": "Button", "name": "t_ok", "position": [0, -150], "size": [200, 80],
           "children": [{"type": "Text", "name": "Text", "text": "ok"}]}
        ]}
      ]}
    ]
  },
  "timeline": {
    "duration": 100,
    "tracks": [{"node": 1, "property": "opacity", "keys": [
      {"frame": 0, "value": 0}, {"frame": 35, "value": 255},
      {"frame": 80, "value": 255}, {"frame": 100, "value": 0}]}]
  }
})";

const char* const kOpenSound = "resolution/RoRestri_cha_missing.ogg";
const char* const kCloseSound = "resolution/RoRestri_enc_surfing.ogg";

class LayerNoticeTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // Maps the table entries the popup asks for to the node names in the scene above; a part
        // whose entry does not match would not be found.
        const std::pair<int, const char*> names[] = {
            {1, "t_backdrop"}, {3, "t_panel"},  {4, "t_inner"}, {5, "t_close"},
            {19, "t_body"},    {20, "t_title"}, {80, "t_ok"}};
        for (const auto& [id, name] : names) {
            setUiName(id, name);
        }
        write("popup/notice.csb", kScene);
        // Loads as a scene but has none of the named parts.
        write("popup/bare.csb", R"({"version": 1, "root": {"type": "Node"}})");
        write(kOpenSound, "");
        write(kCloseSound, "");
        // Rows 0 (the body), 3 (the button) and 17 (the title) of the main table.
        std::vector<std::string> rows(18);
        rows[0] = "Your coins are on their way";
        rows[3] = "OK";
        rows[17] = "Thank you";
        writeTable(rows);
        // Reads the table just written, so it has to follow both writeTable and the base SetUp
        // that set the resource root.
        loadStringTable();
    }
    void TearDown() override {
        // The wide-screen setting is global, so it is reset here even if the test that changed it
        // failed.
        setWideScreen(0);
        // Has to run before the base TearDown, which deletes the folder the table is read from.
        writeTable({});
        loadStringTable(); // leave the main table empty for the tests after this one
        GameUiFixture::TearDown();
    }
    void writeTable(const std::vector<std::string>& rows) const {
        std::string plain;
        for (const std::string& row : rows) {
            // One cell per row, as no TAB is written, and an LF after each row, the last one
            // included. An empty list gives an empty file.
            plain += row + "\n";
        }
        for (char& c : plain) {
            // Puts the text into the scrambled form the game reads; the same XOR undoes it on
            // loading.
            c = static_cast<char>(static_cast<unsigned char>(c) ^ TextTable::kScrambleByte);
        }
        write(TextTable::kMainTable, plain);
    }
    // A notice on the scene, set up from the fixture scene.
    LayerNotice* open(int bodyLines = 1) {
        LayerNotice* notice = LayerNotice::create();
        // The arguments after the scene are the table rows of title, body and button, then the
        // number of body lines. EXPECT is used because ASSERT cannot return from a function that
        // gives back a value.
        EXPECT_TRUE(notice->init("popup/notice.csb", 17, 0, 3, bodyLines));
        scene_->addChild(notice, 10);
        return notice;
    }
    engine::ui::Button* button(LayerNotice* notice, const std::string& name) {
        return engine::SceneHelper::seekByName<engine::ui::Button>(notice->getRoot(), name);
    }
    std::size_t playsOf(const std::string& file) const {
        std::size_t n = 0;
        for (const Play& p : plays_) {
            n += p.file == file;
        }
        return n;
    }
    // Looks only at the scene, so that it can ask about a popup that is gone.
    bool isShown(const LayerNotice* notice) const {
        const auto& children = scene_->getChildren();
        // Compares pointers without following them, so a popup that was already freed can be asked
        // about.
        return std::find(children.begin(), children.end(), notice) != children.end();
    }
};

TEST_F(LayerNoticeTest, OpensWithItsSoundTextsAndOpeningFrames) {
    LayerNotice* notice = LayerNotice::create();
    // The sound starts in create(), before init(); the count further down shows that init() adds
    // no second one.
    EXPECT_EQ(plays_, (std::vector<Play>{{kOpenSound, false}}));
    ASSERT_TRUE(notice->init("popup/notice.csb", 17, 0, 3, 1));
    scene_->addChild(notice);

    ASSERT_NE(notice->getRoot(), nullptr);
    EXPECT_EQ(notice->getRoot()->getParent(), notice);
    EXPECT_EQ(notice->getRoot()->getPositionX(), 0);
    engine::ActionTimeline* timeline = notice->getTimeline();
    ASSERT_NE(timeline, nullptr);
    // Only frames 0 to 35 of the 100 are played on opening; the rest waits for the close.
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 35);
    EXPECT_FALSE(timeline->isLooping());
    // At one frame per step, 35 steps land exactly on the last opening frame, and the timeline
    // stops there.
    frames(35);
    EXPECT_EQ(timeline->getCurrentFrame(), 35);
    EXPECT_FALSE(timeline->isPlaying());

    // The backdrop is dimmed over its whole size.
    engine::Node* backdrop = engine::SceneHelper::seekNodeByName(notice, "t_backdrop");
    // The dimming layer is the backdrop's one child, so taking the first child below finds it.
    ASSERT_EQ(backdrop->getChildrenCount(), 1u);
    auto* dim = dynamic_cast<engine::LayerColor*>(backdrop->getChildren()[0]);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getContentSize(), engine::Size(1280, 720));
    EXPECT_EQ(dim->getColor(), engine::Color3B::black());
    EXPECT_EQ(dim->getOpacity(), 150);

    ASSERT_NE(notice->getTitleText(), nullptr);
    ASSERT_NE(notice->getBodyText(), nullptr);
    ASSERT_NE(notice->getButtonText(), nullptr);
    EXPECT_EQ(notice->getTitleText()->getString(), "Thank you");
    EXPECT_EQ(notice->getBodyText()->getString(), "Your coins are on their way");
    EXPECT_EQ(notice->getButtonText()->getString(), "OK");
    EXPECT_EQ(notice->getButtonText()->getParent(), button(notice, "t_ok"));
    EXPECT_EQ(plays_.size(), 1u);

    // A caller may put its own text into the body.
    notice->getBodyText()->setString("15000");
    EXPECT_EQ(engine::SceneHelper::seekByName<engine::ui::Text>(notice, "t_body")->getString(),
              "15000");
}

TEST_F(LayerNoticeTest, WideScreensShiftThePopupRight) {
    setWideScreen(1);
    // The opening test expects 0 on a normal screen, so 80 is the whole shift.
    EXPECT_EQ(open()->getRoot()->getPositionX(), 80);
}

TEST_F(LayerNoticeTest, BodyIsBrokenOnlyIntoTwoOrMoreLines) {
    for (int lines : {0, 1, 2, 3}) {
        const std::string body = open(lines)->getBodyText()->getString();
        const auto breaks = std::count(body.begin(), body.end(), '\n');
        // Asking for n lines puts in n - 1 breaks: 2 lines give one and 3 give two. For 0 and 1
        // the text stays as it is.
        EXPECT_EQ(breaks, lines >= 2 ? lines - 1 : 0) << lines << " lines: " << body;
    }
}

TEST_F(LayerNoticeTest, EitherButtonClosesItAfterTheClosingFrames) {
    for (const char* name : {"t_close", "t_ok"}) {
        SCOPED_TRACE(name);
        // Both buttons go through the same steps in one test, so the sounds of the first round
        // must not count in the second.
        plays_.clear();
        LayerNotice* notice = open();
        // The scene drops its reference when the popup goes, yet the popup is read afterwards.
        // This reference keeps it alive until the release below.
        notice->retain();
        // Goes past the 35 opening frames, so the popup is at rest when the button is pressed.
        frames(40);
        engine::ui::Button* pressed = button(notice, name);
        // Taken before the press, which scales the button to 0.9.
        const Vec2 at = centreOf(pressed);

        down(at);
        EXPECT_FLOAT_EQ(pressed->getScale(), 0.9f);
        EXPECT_EQ(pressed->getColor(), engine::Color3B(180, 180, 180));
        EXPECT_EQ(playsOf(kCloseSound), 0u) << "closed on press";
        up(at);
        EXPECT_FLOAT_EQ(pressed->getScale(), 1.0f);
        EXPECT_EQ(pressed->getColor(), engine::Color3B::white());
        // Closing starts on release, not on press: the count was still 0 above.
        EXPECT_EQ(playsOf(kCloseSound), 1u);
        EXPECT_TRUE(notice->isClosing());
        EXPECT_EQ(notice->getTimeline()->getStartFrame(), 80);
        EXPECT_EQ(notice->getTimeline()->getEndFrame(), 100);
        EXPECT_FALSE(notice->getTimeline()->isLooping());

        // The closing part runs from 80 to 100. After 19 steps it stands at 99 and the popup is
        // still there; step 20 removes it.
        frames(19);
        EXPECT_TRUE(isShown(notice));
        EXPECT_EQ(notice->getTimeline()->getCurrentFrame(), 99);
        frames(1);
        EXPECT_FALSE(isShown(notice)) << "still there 1/3 s after the release";
        EXPECT_EQ(notice->getParent(), nullptr);
        notice->release();
    }
}

TEST_F(LayerNoticeTest, PressesWhileClosingCloseNothingMore) {
    LayerNotice* notice = open();
    engine::ui::Button* close = button(notice, "t_close");
    engine::ui::Button* ok = button(notice, "t_ok");
    frames(40);
    down(centreOf(close));
    up(centreOf(close));
    // Ten steps into the closing part put the timeline at frame 90.
    frames(10);

    down(centreOf(ok));
    EXPECT_FLOAT_EQ(ok->getScale(), 0.9f) << "the press still shows";
    up(centreOf(ok));
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);
    // Closing again, by button or by a direct call, must neither play the sound a second time nor
    // jump back to frame 80.
    notice->close();
    EXPECT_EQ(playsOf(kCloseSound), 1u);
    EXPECT_EQ(notice->getTimeline()->getCurrentFrame(), 90) << "the closing frames restarted";

    // 10 + 9 + 1 makes the same 20 steps as an undisturbed close, so the second press did not
    // delay the removal.
    frames(9);
    EXPECT_TRUE(isShown(notice));
    frames(1);
    EXPECT_FALSE(isShown(notice)) << "the removal moved";
}

TEST_F(LayerNoticeTest, ACancelledPressRestoresTheButtonAndStaysOpen) {
    LayerNotice* notice = open();
    engine::ui::Button* ok = button(notice, "t_ok");
    down(centreOf(ok));
    // The finger leaves the button for a corner of the screen, so the release there is not a
    // click.
    move(Vec2(5, 5));
    up(Vec2(5, 5));
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);
    EXPECT_EQ(ok->getColor(), engine::Color3B::white());
    // A close would be over after 20 steps, so a popup still present after 60 was not closing.
    frames(60);
    EXPECT_TRUE(isShown(notice));
    EXPECT_FALSE(notice->isClosing());
    EXPECT_EQ(playsOf(kCloseSound), 0u);
}

TEST_F(LayerNoticeTest, AMissingOrBareSceneLeavesASafePopup) {
    LayerNotice* empty = LayerNotice::create();
    EXPECT_FALSE(empty->init("popup/none.csb", 17, 0, 3, 1));
    // Compares the whole list: the missing scene is reported once, and nothing else is logged.
    EXPECT_EQ(logs_, std::vector<std::string>{"missing scene: popup/none.csb"});
    EXPECT_EQ(empty->getRoot(), nullptr);
    EXPECT_EQ(empty->getBodyText(), nullptr);
    scene_->addChild(empty);
    frames(5);
    empty->close(); // nothing to play, it only goes
    // Without a timeline there are no closing frames to wait for, but the popup must still be gone
    // by the time a normal close would end.
    frames(20);
    EXPECT_FALSE(isShown(empty));

    // A scene without the named parts loads, says it cannot close itself, and is safe.
    logs_.clear();
    LayerNotice* bare = LayerNotice::create();
    // Returns true because the scene itself loaded; missing parts cause a warning and null
    // getters, not a failure.
    EXPECT_TRUE(bare->init("popup/bare.csb", 17, 0, 3, 2));
    EXPECT_EQ(logsContaining("cannot close itself"), 1u);
    EXPECT_EQ(bare->getTitleText(), nullptr);
    // One popup takes one scene: a second init() is refused even though this file is complete.
    EXPECT_FALSE(bare->init("popup/notice.csb", 17, 0, 3, 1)) << "a second scene";
    scene_->addChild(bare);
    frames(5);
    // With no button to close it, the popup is taken away by the caller; the step after that must
    // run without trouble.
    bare->removeFromParent();
    frames(1);
}

} // namespace
