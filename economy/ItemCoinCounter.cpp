/*
 * Keeps the coin balance in the settings store and shows it on bound counters. addCoins writes the
 * balance and then posts the change; each bound counter's observer answers with refresh, which
 * reads the balance back. flyCoins pays through the same addCoins in portions as its coins land,
 * so the labels climb during a flight. A widget shows and observes nothing until bindNode has run,
 * which also moves the endPos shared by all counters.
 */
#include "economy/ItemCoinCounter.h"

#include "economy/ItemInventory.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Random48.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/ui/Text.h"
#include "services/ClampedInt.h"
#include "services/Settings.h"
#include "services/Sound.h"
#include "services/TextTable.h"
#include "services/UiNameTable.h"
#include "ui/EntryTimeline.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr const char* kBalanceKey = "gold_count";
constexpr const char* kChanged = "gold_count_change";

// UI-name entries of the counter and of the flying coin.
constexpr int kCounterTimelineEntry = 390;
constexpr int kButtonEntry = 391;
constexpr int kCoinEntry = 392;

constexpr int kCoinZ = 11;
constexpr int kCoinLastFrame = 11;

// A flying coin: the coin's editor file spinning, or a bare node when the file is missing,
// so that the amount is still paid.
engine::Node* makeCoin() {
    const std::string file = resourceName(kCoinEntry);
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* coin = file.empty() ? nullptr : engine::CSLoader::createNode(file, timeline);
    if (coin == nullptr) {
        return engine::Node::create();
    }
    if (timeline != nullptr) {
        coin->runAction(timeline);
        // Loops frames 0 to 11 for as long as the coin exists.
        timeline->gotoFrameAndPlay(0, kCoinLastFrame, true);
    }
    return coin;
}

} // namespace

Vec2 ItemCoinCounter::endPos;

int ItemCoinCounter::coins() {
    return getIntSetting(kBalanceKey, kStartCoins);
}

void ItemCoinCounter::addCoins(int n) {
    // Stored before the post, because observers read the setting and get no amount passed to them.
    // With 100 coins, n = -250 stores 0.
    setIntSetting(kBalanceKey, ClampedInt::addAtLeastZero(coins(), n));
    engine::NotificationCenter::getInstance()->postNotification(kChanged);
}

void ItemCoinCounter::flyCoins(engine::Node* parent, Vec2 from, Vec2 to, int amount) {
    if (parent == nullptr) {
        engine::Log::warning("coin flight: no parent to fly in, the coins are paid at once");
        addCoins(amount);
        return;
    }
    playEffect("RoRestri_fac_farmland");
    // Integer division: 100 coins make 8 per flying coin, 96 together, and the remaining 4 are
    // paid by the tail node below.
    const int part = amount / kFlightCoins;
    float longestDelay = 0;
    for (int i = 0; i < kFlightCoins; ++i) {
        engine::Node* coin = makeCoin();
        parent->addChild(coin, kCoinZ);
        coin->setRotation(static_cast<float>(engine::Random48::next() % 360));
        coin->setPosition(from);
        coin->setVisible(false);
        // Starts are 0.04 s apart plus a random 0, 0.02 or 0.04 s, so the last coin leaves after
        // 0.44 to 0.48 s.
        const float delay = static_cast<float>(i) * 0.04f +
                            static_cast<float>(engine::Random48::next() % 3) * 0.02f;
        longestDelay = std::max(longestDelay, delay);
        // Each call makes its own random draws, so the two control points differ and the coins
        // spread over separate curves.
        const Vec2 control1 = ItemInventory::controlPointLeft(from, to);
        const Vec2 control2 = ItemInventory::controlPointLeft(from, to);
        const bool first = i == 0;
        // The coin shows as soon as its actions run and waits at the start point through its
        // delay. The credit comes before RemoveSelf, and the callback captures only values, so it
        // does not depend on a counter still existing.
        coin->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(delay),
            engine::BezierTo::create(kFlightSeconds, control1, control2, to),
            engine::CallFunc::create([part, first] {
                addCoins(part);
                if (first) {
                    playEffect("RoRestri_bre_bounds");
                }
            }),
            engine::RemoveSelf::create()));
    }
    const int rest = amount % kFlightCoins;
    engine::Node* tail = engine::Node::create();
    parent->addChild(tail, 0);
    // Runs on a node of its own, timed from the longest delay so that it follows the last landing.
    // It also runs when the rest is 0, which then only posts another change.
    tail->runAction(engine::Sequence::create(
        engine::DelayTime::create(longestDelay + 0.1f + kFlightSeconds),
        engine::CallFunc::create([rest] { addCoins(rest); }), engine::RemoveSelf::create()));
}

ItemCoinCounter* ItemCoinCounter::create() {
    return engine::create<ItemCoinCounter>();
}

bool ItemCoinCounter::init() {
    return Node::init();
}

ItemCoinCounter::~ItemCoinCounter() {
    // The change observer and the touch listener both capture this widget, so both must be dropped
    // before it goes; the button may live on in the editor tree.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (heldButton_) {
        heldButton_->addTouchEventListener(nullptr);
    }
}

void ItemCoinCounter::bindNode(engine::Node* editorNode, engine::Node* parent) {
    if (editorNode == nullptr || parent == nullptr) {
        engine::Log::warning(std::string("coin counter: no ") +
                             (editorNode == nullptr ? "editor node" : "parent") +
                             " to bind, the counter stays hidden");
        return;
    }
    editorNode_ = editorNode;
    parent_ = parent;
    // The timeline is kept in a RefPtr member, so it stays valid as long as this widget.
    timeline_ = runEntryTimeline(editorNode, kCounterTimelineEntry, 0);
    parent->addChild(this);
    button_ = editorNode->getChildByName<engine::ui::Widget>(resourceName(kButtonEntry));
    if (button_ != nullptr) {
        heldButton_ = button_;
        button_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) {
                onButtonTouch(sender, type);
            });
        label_ = button_->getChildByName<engine::ui::Text>("Text");
    } else {
        engine::Log::warning("coin counter: its node has no button " + resourceName(kButtonEntry));
    }
    refresh();
    // Measured once, at binding: a counter that moves later does not update endPos, and the next
    // bind overwrites it.
    endPos = editorNode->convertToWorldSpaceAR(Vec2(kTargetOffsetX, 0));
    auto* centre = engine::NotificationCenter::getInstance();
    // Removing first keeps a second bind from registering the observer twice.
    centre->removeObserver(this, kChanged);
    centre->addObserver(
        this, [this](engine::Ref*) { refresh(); }, kChanged);
}

void ItemCoinCounter::refresh() {
    if (label_ != nullptr) {
        label_->setString(TextTable::withThousands(coins()));
    }
}

void ItemCoinCounter::onButtonTouch(engine::Ref* /*sender*/, engine::ui::TouchEventType type) {
    // Only a touch that ends on the button counts; press, move and cancel events do nothing.
    if (type == engine::ui::TouchEventType::Ended) {
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    }
}
