#pragma once

#include "cardgame/CardData.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

class LayerCardTable;

// How a card shows itself (`NodeCard::show`): a frame of its face timeline.
enum ShowType {
    ShowFaceUp = 0,    // frame 20
    ShowFaceDown = 1,  // frame 0
    ShowStockBack = 2, // frame 145
};

// A stretch of the face timeline, played once (`NodeCard::doExit`).
enum CardAnimation {
    AnimTurnUp = 0,       // 0–20: a table card is uncovered
    AnimCoverAgain = 1,   // 30–50: an undo covers a table card again
    AnimStockToPile = 2,  // 51–70: the top stock card turns onto the open pile
    AnimPileToStock = 3,  // 74–93: an undo returns the open-pile top to the stock
    AnimStockLanding = 4, // 145–170: a new stock card lands in the stock
    AnimStockFlyOff = 5,  // 200–230: the stock flies off on a win
};

// The counter overlays a card draws over its face, one per active counter.
enum class CardOverlay { Sandglass, Snowflake, Ice, Timer, Leaves, TwoFace, Cycle };

// King and Ace are neighbours; both ranks must be real ranks 0..12.
bool isAdjacentRank(int a, int b);

// The node of one card on the table, in the stock or on the open pile. It keeps its own
// copy of the card's level record, which the play layer changes as moves are made, draws
// an overlay per active counter over its face, and reports taps on an exposed card to the
// play layer. Every card kind derives from it.
//
// A face is a scene file whose root becomes the card's first child. Every face has the
// touch widget (UI-name entry 33), the face panel (44) and, inside the panel, the picture
// (308) that holds the counter overlays. The card's origin is the middle of its face.
//
// The overlays are found through the card's own references only: several of them share
// one widget name. Every delayed step checks, when it runs, that the overlay it works on
// is still the card's, so an overlay removed meanwhile (a refresh after its counter
// reached 0, a played card) is left alone.
class NodeCard : public engine::Node {
public:
    enum Source { FromTable = 0, FromStock = 1, FromHud = 2 };

    // UI-name entries every face shares.
    static constexpr int kTouchWidgetEntry = 33;
    static constexpr int kFacePanelEntry = 44;
    static constexpr int kPictureEntry = 308;

    bool init() override;

    // Stores rank and suit (the type word) and refreshes. A card with a rank step keeps its
    // suit. A rank other than -1, 0..12 and 100 is stored as -1, a suit outside 0..3 keeps
    // the current one (each logged).
    virtual void setRankSuit(int rank, int suit);
    // Takes the level record over: the counters, the cover list (into `coverIds` as well,
    // without repeats and without the card's own id) and the two-face codes, which decide
    // rank and suit when there are two or more (a code outside 0..51 is replaced by a
    // random one first). Then refreshes.
    virtual void setCardData(const CardData& data);
    // Empty here; each kind turns its own face.
    virtual void turnFaceUp();
    // Empty here; each kind loads its face scene (see loadFace).
    virtual void buildFace();
    // Brings the counter overlays up to date: made when a counter turns positive, removed
    // when it is 0 (the sandglass only by its own tick), left alone while negative.
    virtual void refresh();

    // Holds the face at the frame of a ShowType; any other value does nothing.
    void show(int showType);
    // Plays the face stretch of a CardAnimation once; any other value does nothing.
    void doExit(int animation);
    // The touch widget's handler: a touch that begins on an exposed card is reported to the
    // play layer; anything else is ignored.
    void onCardTouch(engine::Ref* widget, engine::ui::TouchEventType type);
    // The play layer that holds the card (its parent), remembered after the first call;
    // nullptr while the card lies elsewhere.
    LayerCardTable* tableLayer();

    // "edi/type_<suit + 1>.png".
    static void setSuitSprite(engine::Sprite* sprite, int suit);
    // "edi/black_<rank + 1>.png" for suits 2 and 3, else "edi/red_<rank + 1>.png".
    static void setRankSprite(engine::Sprite* sprite, int suit, int rank);

    // Counter steps of the per-move ticks and hits: each changes the record at once (by
    // the rules of CardCounters) and then shows the change.
    void tickSandglass();
    // True when the counter has just gone from 1 to 0.
    bool tickSnowflake();
    // True when the counter has just run out and restarted from `cycleStart`.
    bool tickCycleCounter();
    void flipTwoFaced();
    void removeIce();
    void removeLeaf();
    // The cycle counter is gone at once; its overlay, when drawn, plays the hit and goes.
    void playCycleHit();

    // The shows of counter steps whose change of state the play layer's rules have made.
    void playSandglassTick();
    void playSnowflakeTick();
    void playCycleTick(bool restarted);
    // The flip to the face `showingSecondFace` now names.
    void playTwoFaceFlip();
    // A cloud card shows its counter step (`cleared`: it reached 0); a tumbler its count
    // (`emptied`: it reached 0). Nothing here: the kinds that carry them show them.
    virtual void showCloudTick(bool cleared);
    virtual void showTumblerTick(bool emptied);

    // The face, once built (nullptr before, or when its scene is missing).
    engine::Node* getFaceRoot() const { return faceRoot_.get(); }
    engine::ActionTimeline* getFaceTimeline() const { return faceTimeline_.get(); }
    engine::ui::Widget* getTouchWidget() const { return touchWidget_; }
    engine::Node* getFacePanel() const { return facePanel_; }
    engine::Sprite* getPicture() const { return picture_; }
    // The overlay of a counter and its timeline; nullptr while the card has none.
    engine::Node* getOverlay(CardOverlay overlay) const;
    engine::ActionTimeline* getOverlayTimeline(CardOverlay overlay) const;

    // Play state, read and written by the play layer.
    int source = FromTable;
    bool carriesKey = false;
    bool busy = false;
    bool settled = true;
    bool showingSecondFace = false;
    CardData model;
    std::vector<int> coverIds; // empty: the card is exposed
    int cycleStart = 0;

protected:
    // Loads the face scene `file`, makes it the card's first child (replacing an earlier
    // face), holds its timeline at `frame`, finds the shared children and binds the touch
    // widget to onCardTouch. False when the scene cannot be loaded (the loader logs it).
    bool loadFace(const std::string& file, int frame);

    engine::RefPtr<engine::Node> faceRoot_;
    engine::RefPtr<engine::ActionTimeline> faceTimeline_;
    // Children of the face root, alive with it.
    engine::ui::Widget* touchWidget_ = nullptr;
    engine::Node* facePanel_ = nullptr;
    engine::Sprite* picture_ = nullptr;

private:
    struct OverlayRef {
        engine::RefPtr<engine::Node> node;
        engine::RefPtr<engine::ActionTimeline> timeline;
        unsigned serial = 0; // which overlay the slot holds, for the delayed steps
    };
    static constexpr std::size_t kOverlayKinds = 7;

    OverlayRef& slot(CardOverlay overlay);
    const OverlayRef& slot(CardOverlay overlay) const;
    // The slot while it still holds the overlay `serial` that a delayed step started on.
    OverlayRef* liveSlot(CardOverlay overlay, unsigned serial);
    // Loads an overlay scene into the slot under `parent`; false when it cannot be loaded.
    bool makeOverlay(CardOverlay overlay, int sceneEntry, int nameEntry, engine::Node* parent);
    // Takes the overlay off the card and clears the slot.
    void dropOverlay(CardOverlay overlay);
    // Fades the overlay out in 0.3 s, then drops it (when it is still the card's).
    void fadeOutOverlay(CardOverlay overlay);
    // The picture the overlays go in; logs once when the card has no face.
    engine::Node* overlayParent();
    // Replaces two-face codes outside 0..51 by random ones, the first code first.
    void mendFaceCodes();

    void refreshSandglass();
    void refreshSnowflake();
    void refreshIce();
    void refreshTimer();
    void refreshLeaves();
    void refreshTwoFace();
    void refreshCycle();
    void startTimerFlight();
    void timerRunOut(unsigned serial);
    void showLeaves(int count);
    void showCycleCount(int count);

    std::array<OverlayRef, kOverlayKinds> overlays_;
    unsigned nextSerial_ = 0;
    LayerCardTable* cachedTable_ = nullptr;
    bool facelessLogged_ = false;
};
