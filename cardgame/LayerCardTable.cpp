/*
 * Runs a level's table from the deal to the win. init reads the level and startRound deals desk 0;
 * delayed steps then turn the cards up and draw the opening card. onCardTapped plays a card to the
 * open pile, spends the open card on one of its counters, or sets off a special card. Most cards
 * leave in stages: takeFromTable takes them off the list and opens a ticket, releaseTaken frees
 * the cards beneath, and endRemoval closes the ticket and checks the desk. A cleared desk leads to
 * advanceDesk, which deals the next one or starts the win.
 */
#include "cardgame/LayerCardTable.h"

#include "app/JavaBridge.h"
#include "cardgame/CardData.h"
#include "cardgame/CardKindSteps.h"
#include "cardgame/CounterTableView.h"
#include "cardgame/DifficultyPercent.h"
#include "cardgame/LayerGameHud.h"
#include "cardgame/LayerGameRoot.h"
#include "cardgame/LayerGuide.h"
#include "cardgame/LayerLevelComplete.h"
#include "cardgame/LayerLevelStart.h"
#include "cardgame/LevelData.h"
#include "cardgame/MatchRule.h"
#include "cardgame/NodeAddCardsCard.h"
#include "cardgame/NodeBlackMagnetCard.h"
#include "cardgame/NodeBlackTumblerCard.h"
#include "cardgame/NodeBlackWildCard.h"
#include "cardgame/NodeBottleCard.h"
#include "cardgame/NodeCard.h"
#include "cardgame/NodeCloudCard.h"
#include "cardgame/NodeDiceCard.h"
#include "cardgame/NodeKeyCard.h"
#include "cardgame/NodeMoleCard.h"
#include "cardgame/NodeMoleCatcherCard.h"
#include "cardgame/NodeNormalCard.h"
#include "cardgame/NodeRedMagnetCard.h"
#include "cardgame/NodeRedTumblerCard.h"
#include "cardgame/NodeRedWildCard.h"
#include "cardgame/NodeVolcanoCard.h"
#include "cardgame/NodeWildCard.h"
#include "cardgame/NodeWindmillCard.h"
#include "cardgame/RankChooser.h"
#include "cardgame/ScriptedDraw.h"
#include "cardgame/StockLayout.h"
#include "economy/ItemCoinCounter.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/effects/AudioEngine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/sprites/Sprite.h"
#include "offers/piggybank/LayerPiggyBank.h"
#include "offers/piggybank/LayerPiggyCoinsSaved.h"
#include "services/GameClock.h"
#include "services/Layout.h"
#include "services/Settings.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "ui/ItemAddFiveButton.h"
#include "ui/ItemGiveUpButton.h"
#include "ui/ItemLevelQuest.h"
#include "ui/ItemStarBar.h"
#include "ui/ItemStartBoosterSlot.h"
#include "ui/ItemStreakBar.h"
#include "ui/ItemUndoButton.h"
#include "ui/ItemWildButton.h"
#include "ui/NodeHelpers.h"
#include "ui/NodeKeyCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_set>

using engine::Vec2;

// The input lock: onCardTapped ignores taps while it is true. startRound and several effects set
// it, and they give it back through unlockInput, which refuses after a bomb has gone off.
bool LayerCardTable::isForbid = true;
// Turns true with the first play that earns streak coins or the first draw onto a pile that
// already has a card. The opening draw finds the pile empty and leaves it false.
bool LayerCardTable::hasPlayed = false;
// Sums the coins paid by streaks since startRound.
int LayerCardTable::streakCoinsCount = 0;
int LayerCardTable::startTime = 0;

namespace {

LayerCardTable* instance = nullptr;

constexpr const char* kRestartGame = "restart_game";

// Type codes of the card kinds.
constexpr int kTypeAddCards = 6;
constexpr int kTypeDice = 7;
constexpr int kTypeVolcano = 8;
constexpr int kTypeMagnet = 9;
constexpr int kTypeKey = 10;
constexpr int kTypeMoleCatcher = 21;
constexpr int kTypeMole = 22;
constexpr int kTypeWindmill = 23;
constexpr int kTypeCloud = 26;
constexpr int kTypeBottle = 29;
constexpr int kTypeTwoFace = 30;
constexpr int kTypeHidden = 31;

// Start boosters, by GameItem.
constexpr int kBoosterRemoveThree = 3;
constexpr int kBoosterWildOnTable = 4;
constexpr int kBoosterDice = 5;
constexpr int kBoosterColourWilds = 6;

constexpr float kStartY = 440;

// The tag of the helper nodes that run the delayed steps of a round.
constexpr int kHelperTag = 0x7ab1e;
// The tag of the background's shake while a volcano or a magnet works.
constexpr int kShakeTag = 0x5ba4e;

// Entry `index` of a per-streak table: the last entry at or beyond its end, 0 when empty.
int streakEntry(const std::vector<int>& table, int index) {
    if (table.empty()) {
        return 0;
    }
    // A negative index counts as 0, and an index past the end gets the last entry. With four
    // entries, a streak of 9 still pays entry 3.
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    return table[std::min(at, table.size() - 1)];
}

void setTouch(NodeCard* card, bool enabled) {
    if (engine::ui::Widget* widget = card->getTouchWidget()) {
        widget->setTouchEnabled(enabled);
    }
}

bool isFree(const NodeCard* card) {
    return card->coverIds.empty();
}

int randomBelow(std::size_t bound) {
    // The bound is raised to at least 1 so that the modulo cannot divide by zero; randomBelow(0)
    // therefore gives 0.
    return static_cast<int>(engine::Random48::next() %
                            static_cast<long>(std::max<std::size_t>(bound, 1)));
}

// A face child by UI-name entry; nullptr when the entry has no name.
engine::Node* faceChild(engine::Node* root, int entry) {
    const std::string name = resourceName(entry);
    if (root == nullptr || name.empty()) {
        return nullptr;
    }
    return engine::SceneHelper::seekNodeByName(root, name);
}

bool holdsWheat(const CardData& d) {
    return d.wheat == 1;
}
bool holdsBomb(const CardData& d) {
    return d.bomb >= 1;
}
bool isMole(const CardData& d) {
    return d.type == kTypeMole;
}
// The magnet guide points at a magnet or, as the level's guide was made, a key card.
bool isMagnetGuideCard(const CardData& d) {
    return d.type == kTypeMagnet || d.type == kTypeKey;
}

} // namespace

// --- Set-up ---

LayerCardTable* LayerCardTable::create() {
    return engine::create<LayerCardTable>();
}

bool LayerCardTable::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    level = LevelData::level();
    // LevelData names the file when it cannot read it; the tables then belong to another
    // level (or to none), so nothing is dealt.
    if (!LevelData::readLevel(level)) {
        return false;
    }
    // Set only after the level has been read, so getInstance does not hand out a table that failed
    // to load.
    instance = this;
    tableCards.clear();
    stock.clear();
    openPile.clear();
    // The opening draw runs in a delayed step, so the percentage that recordLevelStart computes
    // after this call is ready when that draw chooses its rank.
    startRound();
    recordLevelStart();
    scheduleUpdate();
    // The callback captures this table, so the destructor has to take the observer off again.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { onRestartGame(); }, kRestartGame);
    if (canShowInterstitial()) {
        sendJavaMessage(HostMessage::kLevelStarted);
    }
    return true;
}

LayerCardTable::~LayerCardTable() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kRestartGame);
    // A newer table may have registered itself before this one is destroyed; its pointer must
    // survive, so only the table's own entry is cleared.
    if (instance == this) {
        instance = nullptr;
    }
}

LayerCardTable* LayerCardTable::getInstance() {
    return instance;
}

// Resets the round and deals desk 0, both for the first start and for a restart. Old helper steps,
// sounds and cards have to go before dealDesk, because that call sets up the steps and sound of
// the new deal. The cards on the table itself are cleared inside dealDesk. Input stays locked
// until the start steps reach applyVideoBooster.
void LayerCardTable::startRound() {
    isForbid = true;
    idleTime = 0;
    hasPlayed = false;
    streakCoinsCount = 0;
    startTime = nowSeconds();

    // Steps still due from an earlier round belong to cards and boosters that are gone; the
    // last booster step would unlock input in the middle of the new deal.
    while (engine::Node* helper = getChildByTag(kHelperTag)) {
        removeChild(helper);
    }
    if (dealSound_ != engine::AudioEngine::INVALID_AUDIO_ID) {
        engine::AudioEngine::stop(dealSound_);
        dealSound_ = engine::AudioEngine::INVALID_AUDIO_ID;
    }

    counters_.startRound();
    deskIndex = 0;
    // No desk has index -1, so the first clearing of desk 0 is not mistaken for a repeat.
    clearedDesk_ = -1;
    winStarted_ = false;
    moves = 0;
    for (auto& card : stock) {
        card->removeFromParent();
    }
    stock.clear();
    for (auto& card : openPile) {
        card->removeFromParent();
    }
    openPile.clear();
    // A card on its way from the stock to the pile is in neither of those lists, only in this one,
    // so it needs its own clean-up.
    for (auto& card : drawing_) {
        card->removeFromParent();
    }
    drawing_.clear();
    // Cards that rules took in the round before are still on their way out: they go with it.
    dropTakenCards();

    dealDesk();
    placeEventTokens();
    addStockCards(LevelData::bottomNum, 0.5f);
}

void LayerCardTable::recordLevelStart() {
    // The count includes the start being recorded and is stored at once. computeDifficultyPercent
    // reads it below, so it must be raised before that call.
    playTimes = getIntSetting("level_play_times", 0) + 1;
    setIntSetting("level_play_times", playTimes);
    if (level < 500) {
        char value[32];
        // The third start of level 7 is logged as "007@3" under enter_play_times0. Level 120 goes
        // to enter_play_times2, since 120 / 50 is 2, so one event name covers fifty levels.
        std::snprintf(value, sizeof value, "%03d@%d", level, playTimes);
        const std::string name = "enter_play_times" + std::to_string(level / 50);
        logEvent(name.c_str(), value);
    }
    computeDifficultyPercent();
}

// Starts the same level again without reading its file a second time. startRound has to come
// first, because dealDesk sets the keyCount that showFirstDeskKeys writes into the counter.
void LayerCardTable::onRestartGame() {
    startRound();
    recordLevelStart();
    if (hud != nullptr) {
        hud->reset();
    }
    // A retry after the last desk had hidden the counter: desk 0 has its keys again.
    showFirstDeskKeys();
    hideHint();
}

// Deals the desk at deskIndex: clears the old cards, creates and animates the new ones, hands out
// keys, and sets up the delayed steps that turn the cards up. Returns the wait before the last
// cards set off, without the fly-in time itself. Stock and open pile are left alone, so they carry
// over from desk to desk.
float LayerCardTable::dealDesk() {
    // isTakenNow compares a ticket's desk with the one removals is on, so this comes before the
    // new cards are dealt: late steps of the old desk must not free cards that happen to reuse an
    // id.
    removals.startDesk();
    // Goes up with each deal, a restart included. A delayed step that noted the old value can tell
    // that its desk has gone even when deskIndex is 0 both before and after.
    ++dealtDesks_;
    for (auto& card : tableCards) {
        card->removeFromParent();
    }
    tableCards.clear();
    missedCards.clear();

    const int count = LevelData::deskCardCount(deskIndex);
    // Collects the ids of cards that lie on some other card. It needs the whole desk, since a card
    // early in the list may be named by a record near the end.
    std::unordered_set<int> coveringIds;
    for (int i = 0; i < count; ++i) {
        if (const CardData* d = LevelData::deskCard(deskIndex, i)) {
            coveringIds.insert(d->covers.begin(), d->covers.end());
        }
    }

    float largestDelay = 0;
    for (int i = 0; i < count; ++i) {
        CardData* d = LevelData::deskCard(deskIndex, i);
        if (d == nullptr) {
            continue;
        }
        // createCardNode takes the record by reference and may correct its type, rank, face codes
        // or hidden flag. It has to run before setCardData, so that the face is set from the
        // corrected record.
        NodeCard* card = createCardNode(*d);
        card->buildFace();
        card->source = NodeCard::FromTable;
        card->setCardData(*d);
        tableCards.emplace_back(card);
        addChild(card, d->zOrder);

        // The start pose: high above its place, stretched and leaning towards the middle.
        card->setPosition(0.2f * static_cast<float>(d->x), kStartY);
        card->setScale(0.8f, 1.2f);
        const float skew = d->x > 0 ? -30.0f : (d->x < 0 ? 30.0f : 0.0f);
        card->setSkewX(skew);
        card->setSkewY(skew);
        // The lean is worked out in whole numbers: a card at x = 300 with rotation 0 starts at 300
        // / -30 * 5 = -50 degrees, while one at x = 20 gets 20 / -30 = 0 and starts straight. The
        // clamp keeps the start within a quarter turn.
        card->setRotation(static_cast<float>(std::clamp(d->rotation + d->x / -30 * 5, -90, 90)));

        // Cards with the same dealIndex set off together, and a negative index counts as no wait.
        const float delay = std::max(kDealStepSeconds * static_cast<float>(d->dealIndex), 0.0f);
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::Spawn::create(
                engine::MoveTo::create(kFlyInSeconds,
                                       Vec2(static_cast<float>(d->x), static_cast<float>(d->y))),
                engine::EaseBackIn::create(
                    engine::RotateTo::create(kFlyInSeconds, static_cast<float>(d->rotation))),
                engine::ScaleTo::create(kFlyInSeconds, 1.0f),
                engine::SkewTo::create(kFlyInSeconds, 0, 0))));
        // Remembers the latest start, which both the end of the deal sound and the turning up
        // below wait for.
        largestDelay = std::max(largestDelay, delay);
    }

    // Every desk but the last of a multi-desk level puts a key on each card that lies on
    // no other card.
    keyCount = 0;
    // On a single desk or the last one no card gets a key and keyCount stays 0, so onDeskCleared
    // moves on without waiting for a key flight.
    const int desks = LevelData::deskCount();
    if (desks >= 2 && deskIndex < desks - 1) {
        for (auto& card : tableCards) {
            if (coveringIds.count(card->model.id) == 0) {
                card->carriesKey = true;
                ++keyCount;
            }
        }
    }

    const int dealSound = playEffect("RoRestri_unm_room");
    if (dealSound != engine::AudioEngine::INVALID_AUDIO_ID) {
        dealSound_ = dealSound;
        helperNode(engine::Sequence::create(engine::DelayTime::create(largestDelay + kFlyInSeconds),
                                            engine::CallFunc::create([this, dealSound] {
                                                engine::AudioEngine::stop(dealSound);
                                                // A later deal may already have put its own sound
                                                // into dealSound_. This step stops the sound it
                                                // started and clears the field only when it still
                                                // names that sound.
                                                if (dealSound_ == dealSound) {
                                                    dealSound_ =
                                                        engine::AudioEngine::INVALID_AUDIO_ID;
                                                }
                                            })));
    }

    // The stock cards land 0.1 s apart after a wait of 0.5 s, over at most 14 steps. With 20 cards
    // that makes 1.4 + 0.5 = 1.9 s; a desk whose last card sets off later than that wins the
    // comparison and sets the wait.
    const int stockShown = std::clamp(LevelData::bottomNum, 0, 14);
    const float t = std::max(0.1f * static_cast<float>(stockShown) + 0.5f, largestDelay);
    // Copied now, because deskIndex may have changed by the time the delayed steps run.
    const bool firstDesk = deskIndex == 0;
    helperNode(engine::Sequence::create(
        engine::DelayTime::create(t + kFlyInSeconds), engine::CallFunc::create([this, firstDesk] {
            // Later desks only turn their cards up: the open pile still holds the last card
            // played, so they need no opening draw and use no start boosters.
            turnUpDealtCards();
            if (firstDesk) {
                drawFromStock(true);
            }
        }),
        engine::DelayTime::create(kSecondPostDealStep), engine::CallFunc::create([this, firstDesk] {
            if (firstDesk) {
                applyStartBoosters();
            }
        })));
    return t;
}

void LayerCardTable::turnUpDealtCards() {
    // The copy holds references, so a change to tableCards while a card turns up cannot upset the
    // loop.
    const CardList cards = tableCards;
    for (const auto& card : cards) {
        turnUp(card.get());
    }
}

bool LayerCardTable::isPlainSuitNode(const NodeCard* card) {
    // Every other kind has its own class.
    return dynamic_cast<const NodeNormalCard*>(card) != nullptr;
}

void LayerCardTable::turnUp(NodeCard* card) {
    card->turnFaceUp();
}

// Uses up the boosters picked for this level, one after the other, and then ends the deal's input
// lock. The pending wait is passed from one to the next so that their effects do not overlap.
void LayerCardTable::applyStartBoosters() {
    idleTime = 0;
    bool* picked = LayerLevelStart::isSelect;
    // The picks are stored from the lowest booster code on, so code 5 is entry 2. Taking one
    // clears the pick and charges its slot, and asking again for the same kind gives false, which
    // keeps a restart from charging twice.
    auto take = [picked](int kind) {
        if (!picked[kind - kBoosterRemoveThree]) {
            return false;
        }
        picked[kind - kBoosterRemoveThree] = false;
        ItemStartBoosterSlot::consume(kind);
        return true;
    };
    float wait = 0;
    if (take(kBoosterDice)) {
        wait = useDiceCardBooster();
    }
    if (take(kBoosterWildOnTable)) {
        useWildOnTableBooster(wait);
        wait += 2.06f;
    }
    if (take(kBoosterColourWilds)) {
        useColourWildBooster(wait);
        wait += 1.5f;
    }
    // With both the wild and the colour wild booster picked and no dice wait, this step comes
    // after 2.06 + 1.5 = 3.56 s.
    helperNode(engine::Sequence::create(engine::DelayTime::create(wait),
                                        engine::CallFunc::create([this, take] {
                                            // Without the remove-three booster, input is unlocked
                                            // right here. With it, the step 2.3 s later does that.
                                            // When both calls happen, the second one merely
                                            // repeats the unlock.
                                            if (take(kBoosterRemoveThree)) {
                                                removeThreeLeft = 3;
                                                useRemoveThreeBooster();
                                            } else {
                                                applyVideoBooster();
                                            }
                                        }),
                                        engine::DelayTime::create(2.3f),
                                        engine::CallFunc::create([this] { applyVideoBooster(); })));

    if (level == 3 && guide != nullptr && hud != nullptr && hud->streakBar != nullptr) {
        guide->tryStreakGuide(hud->streakBar);
    }
    checkStoneGuide();
}

// Chooses the node class for a record and fills in or corrects what the class needs, so d may come
// back changed. The face is not built here: callers run buildFace and setCardData on the result
// themselves, in that order.
NodeCard* LayerCardTable::createCardNode(CardData& d) {
    // A tumbler count outranks the type word. An odd count gives the black kind and an even one
    // the red, so a record with tumbler 3 becomes a black tumbler whatever its type says.
    if (d.tumbler > 0) {
        if (d.tumbler % 2 == 1) {
            return NodeBlackTumblerCard::create();
        }
        return NodeRedTumblerCard::create();
    }
    switch (d.type) {
    case MatchRule::kWild:
        return NodeWildCard::create();
    case kTypeAddCards:
        return NodeAddCardsCard::create();
    case kTypeDice:
        return NodeDiceCard::create();
    case kTypeVolcano:
        return NodeVolcanoCard::create();
    case kTypeMagnet:
        // For a magnet the rank is its colour: 1 is red, and other values give the black one.
        if (d.rank == 1) {
            return NodeRedMagnetCard::create();
        }
        return NodeBlackMagnetCard::create();
    case kTypeKey:
    case 11:
    case 32:
    case 33:
    case 34:
        return NodeKeyCard::create();
    case kTypeMoleCatcher:
        return NodeMoleCatcherCard::create();
    case kTypeMole:
        return NodeMoleCard::create();
    case kTypeWindmill:
        return NodeWindmillCard::create();
    case MatchRule::kRedWild:
        return NodeRedWildCard::create();
    case MatchRule::kBlackWild:
        return NodeBlackWildCard::create();
    case kTypeCloud:
        return NodeCloudCard::create();
    case kTypeBottle:
        return NodeBottleCard::create();
    case kTypeTwoFace:
        // A two-face card has to own two faces before it is shown, so missing codes are drawn at
        // random; codes the level already gives are kept.
        while (d.faceCodes.size() < 2) {
            d.faceCodes.push_back(static_cast<int32_t>(engine::Random48::next() % 52));
        }
        return NodeNormalCard::create();
    case kTypeHidden:
        // A hidden card is an ordinary suit-card node whose record carries this flag. onCardTapped
        // tests the flag, and revealHiddenByOpenCard later gives the card the open card's suit and
        // rank.
        d.hidden = 1;
        return NodeNormalCard::create();
    default:
        break;
    }
    if (!MatchRule::isSuit(d.type)) {
        // No kind has this code: the card plays as a suit card rather than being left out.
        const int suit = randomBelow(4);
        // insert reports whether the text is new, so each unknown type is logged once per table
        // and not for every card that has it.
        if (reportedKinds_.insert("type " + std::to_string(d.type)).second) {
            engine::Log::warning("LayerCardTable: level " + std::to_string(level) + ", card id " +
                                 std::to_string(d.id) + ": no card kind has type " +
                                 std::to_string(d.type) + "; dealt as a plain card of suit " +
                                 std::to_string(suit));
        }
        d.type = suit;
    }
    // A rank the game cannot show is turned into an undecided one instead of being dealt as it
    // stands. A rank of 15, for example, becomes undecided and is drawn when the card is freed;
    // the any-rank mark is let through.
    if (d.rank != CardData::kAnyRank && (d.rank > 12 || d.rank < CardData::kRankUndecided)) {
        d.rank = CardData::kRankUndecided;
    }
    return NodeNormalCard::create();
}

void LayerCardTable::setHud(LayerGameHud* newHud) {
    // init deals desk 0 before a HUD can be attached, so the key counter is filled in at this
    // point.
    hud = newHud;
    showFirstDeskKeys();
}

// The key counter as the first desk is dealt: shown, with the keys of that desk.
void LayerCardTable::showFirstDeskKeys() {
    if (hud != nullptr && hud->keyCounter != nullptr) {
        hud->keyCounter->showKeys(true);
        hud->keyCounter->setCount(keyCount);
    }
}

// Counts the time since the last tap, draw or hint. When it passes kIdleHintSeconds the clock
// starts again from 0, so the hint call repeats for as long as the table is left alone. The random
// pool is then given the same clock, after that reset.
void LayerCardTable::update(float dt) {
    idleTime += dt;
    if (idleTime > kIdleHintSeconds) {
        idleTime = 0;
        showHintHand();
    }
    randomPool.refill(idleTime);
}

// True only for a suit card with a normal rank and with every counter, obstacle and prize field
// listed here at 0. A new counter added to CardData needs a line here too, or cards carrying it
// would pass as plain.
bool LayerCardTable::isPlainCard(const NodeCard* card) {
    if (card == nullptr) {
        return false;
    }
    const CardData& m = card->model;
    return MatchRule::isSuit(m.type) && m.rank != CardData::kAnyRank && m.wheat == 0 &&
           m.bomb == 0 && m.sandglass == 0 && m.coins == 0 && m.flowers == 0 && m.stoneTicks == 0 &&
           m.stoneHits == 0 && m.rankStep == 0 && m.woodpecker == 0 && m.tumbler == 0 &&
           m.cloud == 0 && m.snowflake == 0 && m.ice == 0 && m.timer == 0 && m.leaves == 0;
}

// The short way off the table, without a ticket: the cards beneath are freed and the desk is
// checked in the same call. It suits cards whose remaining animation the desk does not have to
// wait for, such as the windmill.
void LayerCardTable::removeFromTable(NodeCard* card) {
    std::erase_if(tableCards, [card](const auto& c) { return c.get() == card; });
    uncoverCardsUnder(card);
    checkRemovalsFinished();
}

std::vector<NodeCard*> LayerCardTable::cardsWithFlowers() const {
    std::vector<NodeCard*> out;
    for (const auto& card : tableCards) {
        // Covered cards are left out, so flowers under another card stay until that card has gone.
        if (isFree(card.get()) && card->model.flowers > 0) {
            out.push_back(card.get());
        }
    }
    return out;
}

engine::Node* LayerCardTable::playEffectNode(const std::string& file, Vec2 position, int frames,
                                             int z) {
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* effect = engine::CSLoader::createNode(file, timeline);
    if (effect == nullptr) {
        return nullptr; // the loader has named the file
    }
    addChild(effect, z);
    effect->setPosition(position);
    if (timeline != nullptr) {
        effect->runAction(timeline);
        timeline->gotoFrameAndPlay(0, frames, false);
    }
    // Frames count at 60 a second, so an effect of 90 frames stays for 1.5 s and then removes
    // itself. Callers must not keep the returned node beyond that.
    effect->runAction(
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(frames) / 60.0f),
                                 engine::RemoveSelf::create()));
    return effect;
}

// Runs delayed steps on a small child of the table instead of on a card. They therefore go on when
// the card is removed, and startRound can find them by their tag and drop those of an earlier
// round.
engine::Node* LayerCardTable::helperNode(engine::FiniteTimeAction* steps) {
    if (steps == nullptr) {
        engine::Log::warning("LayerCardTable::helperNode: no steps to run");
        return nullptr;
    }
    engine::Node* helper = engine::Node::create();
    addChild(helper, 0, kHelperTag);
    helper->runAction(engine::Sequence::create(steps, engine::RemoveSelf::create()));
    return helper;
}

// --- Taps, the match rule and the open pile ---

bool LayerCardTable::isOnTable(const NodeCard* card) const {
    return std::any_of(tableCards.begin(), tableCards.end(),
                       [card](const auto& c) { return c.get() == card; });
}

// Decides what a tap does. A match with the open card is tested first; special kinds act without a
// match, and what is left shakes its refusal. Within a match one obstacle is dealt with per tap,
// in the order wheat, leaves, cycle, ice, bomb, stone. A card with leaves and ice thus needs a
// matching open card for the leaves and another for the ice before it can be played.
void LayerCardTable::onCardTapped(NodeCard* card) {
    if (isForbid || card == nullptr) {
        return;
    }
    if (card->source == NodeCard::FromStock) {
        idleTime = 0;
        // A tap on any stock card draws the front one, not necessarily the card that was touched.
        drawFromStock(false);
        return;
    }
    // Cards played from the HUD, and table cards already leaving the table.
    if (card->source != NodeCard::FromTable || !isOnTable(card)) {
        return;
    }
    idleTime = 0;
    const CardData& m = card->model;
    if (canPlayOnOpenPile(card)) {
        // Wheat belongs to the plain card; on another kind it is no obstacle.
        if (m.wheat == 1 && isPlainSuitNode(card)) {
            hitWheat(card);
        } else if (m.leaves >= 1) {
            hitLeaves(card);
        } else if (m.cycle >= 1) {
            hitCycleCard(card);
        } else if (m.ice >= 1) {
            hitIce(card);
        } else if (m.bomb >= 1) {
            hitBomb(card);
        } else if (m.stoneHits < 1) {
            playCardToOpenPile(card);
        } else {
            hitStone(card);
        }
    } else if (canCatchMole(card)) {
        catchMole(card);
    } else if (m.type == kTypeVolcano) {
        // Touch goes off before the removal starts, so a second tap cannot set it off again. The
        // magnet and the windmill do the same.
        setTouch(card, false);
        removeVolcano(card);
    } else if (m.type == kTypeMagnet) {
        setTouch(card, false);
        removeMagnet(card);
    } else if (m.type == kTypeWindmill) {
        setTouch(card, false);
        blowWindmill(card);
    } else if (m.type == kTypeKey) {
        collectKeyCard(card);
    } else {
        if (m.hidden >= 1) {
            // The card shakes as well, while the open card's face is on its way to it.
            revealHiddenByOpenCard(card);
        }
        shakeCard(card);
    }
}

void LayerCardTable::shakeCard(NodeCard* card) {
    playEffect("RoRestri_hug_grab");
    // The four steps add up to zero, -3 + 6 - 6 + 3, so the card ends where it began.
    card->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.03f, Vec2(-3, 0)), engine::MoveBy::create(0.06f, Vec2(6, 0)),
        engine::MoveBy::create(0.06f, Vec2(-6, 0)), engine::MoveBy::create(0.03f, Vec2(3, 0))));
}

void LayerCardTable::collectKeyCard(NodeCard* card) {
    // Taken at once: a second tap, or a rule, finds it gone. It frees the cards under it
    // 0.5 s later, and 3 s after that (the key flights) the desk is checked.
    const TableRemovals::Ticket ticket = takeFromTable(card);
    if (auto* key = dynamic_cast<NodeKeyCard*>(card)) {
        key->playCollect();
    }
    collectKey(card);
    // This locks input; the first of the reward cards to reach the stock unlocks it again.
    addKeyRewardCards();
    engine::RefPtr<NodeCard> keep(card);
    helperNode(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this, keep] {
            releaseTaken(keep.get());
            // A NodeKeyCard was sent off by playCollect above, so only a node of another class
            // that carries this type has to be removed here.
            if (dynamic_cast<NodeKeyCard*>(keep.get()) == nullptr) {
                keep->removeFromParent();
            }
        }),
        engine::DelayTime::create(3.0f),
        engine::CallFunc::create([this, ticket] { endRemoval(ticket); })));
}

// Only the last entry of the pile counts as the open card. With an empty pile nothing matches,
// which is the case until the opening card has landed.
bool LayerCardTable::canPlayOnOpenPile(const NodeCard* card) const {
    if (card == nullptr || openPile.empty()) {
        return false;
    }
    return MatchRule::matches(card->model, openPile.back()->model);
}

bool LayerCardTable::hasPlayableCard() const {
    return std::any_of(tableCards.begin(), tableCards.end(), [this](const auto& card) {
        return isFree(card.get()) && canPlayOnOpenPile(card.get());
    });
}

// Looks for a free card that can be used now and, on the way, rebuilds missedCards, the list that
// the next draw shakes. The result is the last such card in table order, except on level 1, where
// the search stops at the first. Cards with a running sandglass are passed over.
NodeCard* LayerCardTable::findPlayableCard() {
    missedCards.clear();
    NodeCard* found = nullptr;
    for (const auto& card : tableCards) {
        if (!isFree(card.get()) || card->model.sandglass != 0) {
            continue;
        }
        const int type = card->model.type;
        // The mole catcher and the windmill act without a match, so they count as a possible move
        // whatever the open card is.
        if (canPlayOnOpenPile(card.get()) || type == kTypeMoleCatcher || type == kTypeWindmill) {
            missedCards.push_back(card);
            found = card.get();
            if (level == 1) {
                break;
            }
        }
    }
    return found;
}

// Moves a table card onto the open pile and carries out everything a move causes. The lists change
// at once and the flight only catches up: the next tap is already matched against this card while
// it is in the air. The cards beneath are freed before the counters tick, so the ticks see the
// table as the move leaves it.
void LayerCardTable::playCardToOpenPile(NodeCard* card) {
    if (card == nullptr) {
        return;
    }
    // Callers may hold the card only through tableCards, so this reference keeps it alive through
    // the erase below.
    engine::RefPtr<NodeCard> keep(card);
    hideHint();
    collectKey(card);
    fillBottle(card);
    const bool streakOneShort =
        hud != nullptr && hud->streakBar != nullptr && hud->streakBar->advance(card->model.type);

    // Upright again after a whole turn, clockwise for the cards right of the middle.
    const float turn = card->model.x > 0 ? -360.0f : 360.0f;
    // A card right of the middle that lies at 20 degrees gets -360 - 20 = -380, which brings it to
    // -360, upright. Left of the middle the same tilt gives 340 and ends at 360.
    const float spin = static_cast<float>(static_cast<int>(turn - card->getRotation()));

    openPile.push_back(keep);
    std::erase_if(tableCards, [card](const auto& c) { return c.get() == card; });
    ItemStarBar::tableLeft = static_cast<int>(tableCards.size());
    // The move is a removal until the card lands: the desk is not cleared under it.
    const TableRemovals::Ticket move = removals.begin();

    uncoverCardsUnder(card);
    playComboSound();

    if (!LevelData::continuousRewardCoins.empty()) {
        hasPlayed = true;
        // streak still counts the plays before this one, since it is raised at the end of the
        // method. The first play after a draw therefore takes entry 0 and the second entry 1.
        const int coins = streakEntry(LevelData::continuousRewardCoins, streak);
        showCoinGain(card, coins);
        streakCoinsCount += coins;
        ItemStarBar::addScore(streakEntry(LevelData::continuousRewardScores, streak));
    }

    // Each tick builds its own view of the table, so it sees what the tick before it changed. A
    // play runs all of them, while a draw runs only the two-face, cycle, and bomb and step ticks.
    tickCycleCards();
    tickTwoFaceCards();
    tickObstacles();
    tickStoneCards();
    tickBombsAndSteps();
    collectCardTokens(card);

    // The card's one-shot counters are used up by the move.
    CardData& m = card->model;
    if (m.woodpecker != 0) {
        m.woodpecker = 0;
        card->refresh();
        // The played card is already off the table list, so the woodpecker cannot choose it as its
        // own target.
        woodpeckerPeck(card);
    }
    if (m.snowflake != 0) {
        m.snowflake = 0;
        card->refresh();
    }
    if (m.timer != 0) {
        m.timer = 0;
        card->refresh();
        playTimerEffect(card);
    }
    if (m.faceCodes.size() >= 2) {
        m.faceCodes.clear();
        card->refresh();
    }

    // hitWithOpenCard and hitBomb refuse an open card that is busy, so it cannot be thrown at
    // another card before it has landed.
    card->busy = true;
    card->setLocalZOrder(100);
    setTouch(card, false);

    engine::FiniteTimeAction* flight = nullptr;
    // When a tumbler reacts, the card goes by way of it: two legs of 0.25 s take as long as the
    // plain 0.5 s jump. The extra 360 degrees of the first leg do not change the final angle, so
    // the card still lands upright.
    if (NodeCard* tumbler = tickTumblers(card)) {
        playEffect("RoRestri_bin_newquay");
        flight = engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(0.25f, tumbler->getPosition()),
                                  engine::RotateBy::create(0.25f, 360),
                                  engine::ScaleTo::create(0.25f, 0.5f)),
            engine::Spawn::create(engine::MoveTo::create(0.25f, posBR()),
                                  engine::RotateBy::create(0.25f, spin),
                                  engine::ScaleTo::create(0.25f, 1.0f)));
    } else {
        flight = engine::Spawn::create(engine::JumpTo::create(0.5f, posBR(), 250, 1),
                                       engine::RotateBy::create(0.5f, spin));
    }
    // The card is settled on the pile before its removal ends, because ending the last removal can
    // deal the next desk or start the win at once.
    card->runAction(engine::Sequence::create(
        flight, engine::CallFunc::create([this, card, streakOneShort, move] {
            landPlayedCard(card, streakOneShort);
            endRemoval(move);
        })));
    ++streak;
    ++moves;
}

// Ends the flight begun by playCardToOpenPile: only the top of the pile stays visible, the card
// takes its place there, and the checks that need it lying still follow. These are the guide for a
// table without moves, the undo button and the quest.
void LayerCardTable::landPlayedCard(NodeCard* card, bool streakOneShort) {
    for (std::size_t i = 0; i + 1 < openPile.size(); ++i) {
        openPile[i]->setVisible(false);
    }
    card->setPosition(posBR());
    card->show(ShowFaceUp);
    // The layer number is the size of the pile, so each later card lies above the ones before it.
    card->setLocalZOrder(static_cast<int>(openPile.size()));
    card->busy = false;
    // The stone and rank-step counters stay on the face during the flight and are cleared here;
    // playCardToOpenPile clears the others at the start.
    if (card->model.stoneTicks >= 1) {
        card->model.stoneTicks = 0;
        card->refresh();
    }
    if (card->model.rankStep != 0) {
        card->model.rankStep = 0;
        card->refresh();
    }
    // No usable card is left on the table. The wild button is nudged only if the streak bar also
    // reported, when the move began, that its streak was one short.
    if (findPlayableCard() == nullptr) {
        if (guide != nullptr) {
            guide->showLevel2Guide();
        }
        if (streakOneShort && hud != nullptr && hud->wildButton != nullptr) {
            hud->wildButton->nudge();
        }
    }
    if (level >= 2 && undoButton != nullptr) {
        undoButton->show();
    }
    if (ItemLevelQuest::addProgress(card->model.type, card->model.rank)) {
        showQuestCardEffect(card);
    }
}

// Gives a rank and suit to a card that is freed while its rank is undecided. The rank comes from
// the chooser. The suit starts as an even draw, may be replaced by the quest's suit, and last by
// the suit the free bottle wants, so the bottle wins over the quest.
void LayerCardTable::chooseFreedFace(NodeCard* card, const NodeCard* bottle) {
    const int rank = chooseTurnedRank(true);
    int suit = randomBelow(4);
    if (ItemLevelQuest::longTimeReEnterIndex < 2) {
        // The quest's suit is -1 until the quest is first set up: then the drawn suit stays.
        const int quest = ItemLevelQuest::questType;
        // The draw is below 39 in 39 cases out of 100, and it counts only when the quest asks for
        // a real suit.
        if (randomBelow(100) < 39 && MatchRule::isSuit(quest)) {
            suit = quest;
        }
    }
    if (const auto* wanting = dynamic_cast<const NodeBottleCard*>(bottle)) {
        // The chance grows with the starts of the level: 40 in 100 on the first, 50 on the third,
        // and from the thirteenth start, 5 * 13 + 35 = 100, the wanted suit is certain.
        if (randomBelow(100) < 5 * playTimes + 35) {
            suit = wanting->wantedSuit;
        }
    }
    card->setRankSuit(rank, suit);
}

// Strikes the card's id from the cover list of each card on the table and acts on those whose list
// becomes empty by that. What follows depends on the kind: a suit card gets a face and turns up,
// add-cards and dice cards pay out, a key card is collected without a tap, and other kinds turn
// up.
void LayerCardTable::uncoverCardsUnder(NodeCard* card) {
    if (card == nullptr) {
        return;
    }
    const int id = card->model.id;
    // Looked up before anything is struck, so a bottle that this same call sets free does not yet
    // steer the suits.
    NodeCard* bottle = firstFreeCard([](const CardData& d) { return d.type == kTypeBottle; });
    int payouts = 0;
    // The branches below may take cards off the table, so walk a copy.
    const CardList cards = tableCards;
    for (const auto& held : cards) {
        NodeCard* other = held.get();
        if (other == card) {
            continue;
        }
        auto& ids = other->coverIds;
        // erase returns 0 when the card never lay on this one or was struck before, so a second
        // call for the same card changes nothing. With covers {4, 7}, striking 4 leaves {7} and
        // the card waits; striking 7 as well frees it.
        if (std::erase(ids, id) == 0 || !ids.empty()) {
            continue;
        }
        CardData& m = other->model;
        if (MatchRule::isSuit(m.type)) {
            if (m.rank == CardData::kRankUndecided) {
                chooseFreedFace(other, bottle);
            }
            other->doExit(AnimTurnUp);
            if (auto* plain = dynamic_cast<NodeNormalCard*>(other)) {
                plain->releaseWoodpecker();
            }
            if (level == 61 && m.coins > 0 && guide != nullptr) {
                guide->tryLevel61Guide(other);
            }
        } else if (m.type == kTypeAddCards || m.type == kTypeDice) {
            // Taken at once, so nothing picks it while it waits to fly to the middle; the
            // removal ends when it has paid out and gone.
            ++payouts;
            const TableRemovals::Ticket ticket = takeFromTable(other);
            other->setLocalZOrder(50);
            auto* dice = dynamic_cast<NodeDiceCard*>(other);
            engine::RefPtr<NodeCard> keep(other);
            other->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.1f * static_cast<float>(payouts) + 0.1f),
                engine::CallFunc::create([this, keep] {
                    // The cards under the payout card are freed when it starts to fly and not when
                    // it is taken, so they do not turn up beneath it.
                    releaseTaken(keep.get());
                    playEffect("RoRestri_les_develop");
                }),
                engine::Spawn::create(engine::MoveTo::create(0.5f, Vec2(0, 0)),
                                      engine::ScaleTo::create(0.5f, 1.1f)),
                engine::ScaleTo::create(0.2f, 1.5f), engine::CallFunc::create([dice] {
                    if (dice != nullptr) {
                        dice->playRoll();
                    }
                }),
                engine::DelayTime::create(dice != nullptr ? 1.1f : 0.0f),
                engine::CallFunc::create([this, keep, ticket] {
                    // The ticket is filed by card because payOutCards calls itself once per card
                    // paid and carries no ticket; endPayout looks it up at the end.
                    payoutTickets_.emplace_back(keep, ticket);
                    payOutCards(keep.get());
                })));
        } else if (m.type == kTypeKey) {
            // A key card needs no tap once it is free. Its own release comes 0.5 s later, so a
            // stack of key cards is collected one after another.
            collectKeyCard(other);
        } else if (m.type == kTypeMoleCatcher) {
            turnUp(other);
            if (level == 81 && guide != nullptr) {
                guide->tryLevel81SecondGuide(other);
            }
        } else {
            turnUp(other);
        }
    }
}

Vec2 LayerCardTable::posBR() {
    return StockLayout::openPilePosition();
}

Vec2 LayerCardTable::posBL(int index) {
    return StockLayout::stockPosition(index);
}

// --- The stock, the draw and the rank choice ---

bool LayerCardTable::isSettledInStock(const NodeCard* card) const {
    // Tells a card lying in the stock row from one still flying in. Code that shifts the stock
    // asks this first, because cards in the air have their own target and a second move would pull
    // against it.
    return card->settled && card->getPositionY() == StockLayout::kRowY;
}

// Brings a card to rest in the stock. Its place is looked up now and not when the flight began,
// since draws or new cards may have changed its index; a card no longer in the stock keeps its
// position.
void LayerCardTable::settleInStock(NodeCard* card) {
    card->settled = true;
    setTouch(card, true);
    const auto it = std::find(stock.begin(), stock.end(), card);
    if (it != stock.end()) {
        card->setPosition(posBL(static_cast<int>(it - stock.begin())));
    }
}

void LayerCardTable::relayStock(const NodeCard* except, float seconds) {
    const int size = static_cast<int>(stock.size());
    for (int j = 0; j < size; ++j) {
        NodeCard* card = stock[static_cast<std::size_t>(j)].get();
        // The front card lies on top: with 5 cards, index 0 gets 65 and index 4 gets 61.
        card->setLocalZOrder(size + 60 - j);
        // Cards already in place are skipped, and so is the one that is about to fly in under its
        // own action.
        if (card != except && isSettledInStock(card) && card->getPositionX() != posBL(j).x) {
            card->runAction(engine::MoveTo::create(seconds, posBL(j)));
        }
    }
}

void LayerCardTable::insertIntoStock(NodeCard* card, std::size_t index) {
    // An index beyond the end means the back of the stock, which keeps the insert valid.
    index = std::min(index, stock.size());
    stock.insert(stock.begin() + static_cast<std::ptrdiff_t>(index),
                 engine::RefPtr<NodeCard>(card));
}

// Fills the stock with face-down cards that have no rank yet; that is chosen when they are drawn.
// The places are counted from 0, so the stock has to be empty at the call, as startRound leaves
// it.
void LayerCardTable::addStockCards(int count, float delay) {
    if (count < 0) {
        engine::Log::warning("LayerCardTable::addStockCards: " + std::to_string(count) +
                             " cards asked for, none dealt");
        return;
    }
    for (int i = 0; i < count; ++i) {
        NodeCard* card = NodeNormalCard::create();
        card->buildFace();
        card->source = NodeCard::FromStock;
        card->show(ShowStockBack);
        card->setPosition(posBL(i));
        stock.emplace_back(card);
        addChild(card);
        // The cards at the back come in first.
        const int u = count < 15 ? count - i : std::max(14 - i, 0);
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay + 0.1f * static_cast<float>(u)),
            engine::CallFunc::create([card] { card->doExit(AnimStockLanding); }),
            engine::DelayTime::create(0.4167f),
            engine::CallFunc::create([] { playEffect("RoRestri_cov_liverpool"); })));
    }
    const int size = static_cast<int>(stock.size());
    for (int i = 0; i < count && i < size; ++i) {
        stock[static_cast<std::size_t>(i)]->setLocalZOrder(60 + size - i);
    }
}

void LayerCardTable::addOneStockCard() {
    // The new card ends the out-of-stock state, so the buttons for more cards and for giving up go
    // away.
    showOutOfStockButtons(false);
    NodeCard* card = NodeNormalCard::create();
    card->buildFace();
    card->source = NodeCard::FromStock;
    setTouch(card, false);
    card->setPosition(0, 0);
    // Not settled and without touch until it lands: relayStock then leaves it to its own flight,
    // and a tap on it cannot draw a card.
    card->settled = false;
    // With 5 cards in the stock the place is 0 to 4, so the new card may become the very next draw
    // but does not go behind the last one.
    const std::size_t at = stock.empty() ? 0 : static_cast<std::size_t>(randomBelow(stock.size()));
    insertIntoStock(card, at);
    addChild(card);
    relayStock(card, 0.3f);
    const float height = 150.0f + static_cast<float>(randomBelow(10));
    card->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(1.0f, posBL(static_cast<int>(at)), height, 1),
                              engine::RotateBy::create(1.0f, 360)),
        engine::CallFunc::create([card] {
            setTouch(card, true);
            card->settled = true;
        })));
}

// Makes a card for the stock that has not been placed yet. A wild needs a record with its type
// first, because createCardNode picks the class from it. A plain card keeps its undecided rank
// until it is drawn.
NodeCard* LayerCardTable::newRewardCard(bool wild) {
    NodeCard* card = nullptr;
    if (wild) {
        CardData record;
        record.type = MatchRule::kWild;
        card = createCardNode(record);
        card->buildFace();
        card->setCardData(record);
    } else {
        card = NodeNormalCard::create();
        card->buildFace();
    }
    card->source = NodeCard::FromStock;
    return card;
}

void LayerCardTable::addStreakRewardCards(int count, bool wild, Vec2 worldPoint) {
    // Lifts the whole table layer while the cards fly, so that they pass over what lies above it.
    // The last card to land puts the layer back to 1.
    setLocalZOrder(3);
    playEffect("RoRestri_pub_solution");
    // The cards are children of this layer, so the start point has to be in its own coordinates.
    const Vec2 start = convertToNodeSpace(worldPoint);
    for (int i = 0; i < count; ++i) {
        NodeCard* card = newRewardCard(wild);
        card->setPosition(start);
        card->setScale(0.3f);
        card->setRotation(static_cast<float>(randomBelow(40) - 20));
        card->settled = false;
        // With 5 cards the place is 1 to 5: the front card stays the next to be drawn. Only an
        // empty stock puts the new card at the front.
        const std::size_t at =
            stock.empty() ? 0 : 1 + static_cast<std::size_t>(randomBelow(stock.size()));
        insertIntoStock(card, at);
        addChild(card);
        relayStock(card, 0.3f);
        const bool last = i == count - 1;
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f * static_cast<float>(i)),
            engine::Spawn::create(engine::MoveTo::create(1.5f, posBL(static_cast<int>(at))),
                                  engine::ScaleTo::create(1.0f, 1.0f),
                                  engine::Sequence::create(engine::RotateTo::create(0.5f, 20),
                                                           engine::RotateTo::create(0.5f, -20),
                                                           engine::RotateTo::create(0.5f, 0))),
            engine::CallFunc::create([this, card, last] {
                if (last) {
                    setLocalZOrder(1);
                }
                card->settled = true;
                // The flight aimed at the index the card had at its start. Draws during those 1.5
                // s shift the stock, so the place is looked up again on landing.
                const auto it = std::find(stock.begin(), stock.end(), card);
                if (it != stock.end()) {
                    card->setPosition(posBL(static_cast<int>(it - stock.begin())));
                }
            })));
    }
}

// Adds the three or four cards a key card is worth. They grow out of the middle, rest there in a
// row, and then jump into the stock one after another. Input is locked throughout, so no draw can
// shift the places meanwhile.
void LayerCardTable::addKeyRewardCards() {
    isForbid = true;
    const int count = 3 + randomBelow(2);
    static constexpr float kFourAcross[] = {-270, -90, 90, 270};
    static constexpr float kThreeAcross[] = {-180, 0, 180};

    std::vector<std::pair<NodeCard*, int>> added;
    for (int i = 0; i < count; ++i) {
        // The fourth card is a wild, so a reward of three holds none.
        NodeCard* card = newRewardCard(i == 3);
        // Each of the first three cards may become an any-rank card of a random suit instead of a
        // plain one. It is shown face up at once, while the others keep their back.
        if (i <= 2 && nextRandom() % 3 == 1) {
            card->setRankSuit(CardData::kAnyRank, randomBelow(4));
            card->show(ShowFaceUp);
        }
        card->setPosition(0, 0);
        card->setScale(0);
        card->settled = false;

        engine::Sprite* light =
            engine::Sprite::createWithSpriteFrameName("edi/smart/laun_loud.png");
        light->setVisible(false);
        light->setScale(0);
        light->setOpacity(0);
        addChild(light, 50);

        const std::size_t at =
            stock.empty() ? 0 : static_cast<std::size_t>(randomBelow(stock.size()));
        insertIntoStock(card, at);
        card->setTag(i);
        addChild(card);
        added.emplace_back(card, i);

        const Vec2 target(count == 4 ? kFourAcross[i] : kThreeAcross[i], 0);
        // Card and light leave the middle together and arrive 0.5 s later: the first at 2.0 s, the
        // next 0.1 s after it.
        const float wait = 1.5f + 0.1f * static_cast<float>(i);
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::CallFunc::create([] { playEffect("RoRestri_cou_calendar"); }),
            engine::Spawn::create(engine::MoveTo::create(0.5f, target),
                                  engine::ScaleTo::create(0.5f, 1.5f))));
        light->runAction(
            engine::Sequence::create(engine::DelayTime::create(wait), engine::Show::create(),
                                     engine::Spawn::create(engine::MoveTo::create(0.5f, target),
                                                           engine::ScaleTo::create(0.5f, 1.5f),
                                                           engine::FadeIn::create(0.5f)),
                                     engine::DelayTime::create(0.3f), engine::FadeOut::create(0.2f),
                                     engine::RemoveSelf::create()));
    }

    // Runs after the whole batch has been inserted, so index j is each card's final place. Doing
    // it inside the loop above would aim early cards at places that later ones push them out of.
    const int size = static_cast<int>(stock.size());
    for (int j = 0; j < size; ++j) {
        NodeCard* card = stock[static_cast<std::size_t>(j)].get();
        card->setLocalZOrder(size - j + 60);
        const auto it = std::find_if(added.begin(), added.end(),
                                     [card](const auto& a) { return a.first == card; });
        if (it == added.end()) {
            // A card still flying in loses the step that would have settled it: it comes to
            // rest here instead, so later draws keep lining it up.
            card->stopAllActions();
            card->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.8f),
                engine::Spawn::create(engine::MoveTo::create(0.3f, posBL(j)),
                                      engine::ScaleTo::create(0.3f, 1.0f),
                                      engine::RotateTo::create(0.3f, 0)),
                engine::CallFunc::create([this, card] { settleInStock(card); })));
            continue;
        }
        // The first card arrives in the middle at 2.0 s, rests there until 2.3 + 0.5 = 2.8 s, and
        // is in the stock at 3.5 s. Each further card runs 0.1 s behind.
        const float wait = 2.3f + 0.1f * static_cast<float>(it->second);
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::DelayTime::create(0.5f),
            engine::CallFunc::create([] { playEffect("RoRestri_ent_battery"); }),
            engine::Spawn::create(engine::JumpTo::create(0.7f, posBL(j), 150, 1),
                                  engine::RotateBy::create(0.7f, 360),
                                  engine::ScaleTo::create(0.5f, 1.0f)),
            engine::CallFunc::create([this, card] {
                if (engine::Node* glow = faceChild(card, 1359)) {
                    glow->removeFromParent();
                }
                card->settled = true;
                // Each landing calls this, so input is free again with the first one, about 3.5 s
                // after the key was taken.
                unlockInput();
            })));
    }
}

// Turns the front stock card over to the open pile and ends the streak. autoDraw marks the opening
// draw of a round, which ticks no counters. The card leaves the stock at once and waits in
// drawing_ until landDrawnCard puts it on the pile. An empty stock makes the call do nothing.
void LayerCardTable::drawFromStock(bool autoDraw) {
    if (stock.empty()) {
        return;
    }
    playEffect("RoRestri_pro_object");
    hideHint();
    if (hud != nullptr && hud->streakBar != nullptr) {
        hud->streakBar->clear();
    }
    // findPlayableCard stands first in the test on purpose: it must run even without a guide,
    // since it renews the missedCards list that is shaken next.
    if (findPlayableCard() != nullptr && !openPile.empty() && guide != nullptr) {
        guide->tryMissGuide();
    }
    shakeMissedCards();
    if (!autoDraw) {
        tickTwoFaceCards();
    }
    streak = 0;
    engine::RefPtr<NodeCard> card = stock.front();
    card->setLocalZOrder(100);

    engine::Random48::seed(static_cast<long>(engine::Clock::timeOfDay().seconds));
    // A stock card gets its rank only now, so the choice can follow the cards that are free at
    // this moment. ScriptedDraw may replace it, and it is told the stock size with this card still
    // counted.
    if (MatchRule::isSuit(card->model.type) && card->model.rank == CardData::kRankUndecided) {
        const int chosen = chooseTurnedRank(false);
        const int rank =
            ScriptedDraw::rankFor(level, static_cast<int>(stock.size()), openPile.empty(), chosen);
        card->setRankSuit(rank, randomBelow(4));
    }
    card->doExit(AnimStockToPile);
    if (card->model.rank == CardData::kAnyRank) {
        if (engine::Node* picture = card->getPicture()) {
            picture->setVisible(true);
        }
        // An any-rank card shows its face during the whole flight instead of turning over.
        if (auto* plain = dynamic_cast<NodeNormalCard*>(card.get());
            plain != nullptr && plain->getCardBack() != nullptr) {
            plain->getCardBack()->setVisible(false);
        }
    }

    stock.erase(stock.begin());
    // A cycle counter that runs out eats the card behind the drawn one.
    if (!autoDraw) {
        tickCycleCards();
    }
    for (std::size_t j = 0; j < stock.size(); ++j) {
        NodeCard* other = stock[j].get();
        // The settled cards move up one place. Their running actions are stopped first, so that a
        // quick second draw does not leave two moves pulling at one card; cards still flying in
        // keep the flight that will settle them.
        if (isSettledInStock(other)) {
            other->stopAllActions();
            other->runAction(engine::MoveTo::create(kDrawSeconds, posBL(static_cast<int>(j))));
        }
    }
    drawing_.push_back(card);
    NodeCard* drawn = card.get();
    drawn->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDrawSeconds),
        engine::CallFunc::create([this, drawn] { landDrawnCard(drawn); })));
}

// Ends the draw: the card becomes the top of the open pile, bombs and rank steps tick, and guides
// or buttons that depend on the new state are shown.
void LayerCardTable::landDrawnCard(NodeCard* card) {
    std::erase_if(drawing_, [card](const auto& c) { return c.get() == card; });
    const bool pileWasEmpty = openPile.empty();
    for (auto& below : openPile) {
        below->setVisible(false);
    }
    // The opening card is no move, so it neither ticks bombs nor counts as having played. The test
    // uses the state before the push, when the pile could still be empty.
    if (!pileWasEmpty) {
        tickBombsAndSteps();
        hasPlayed = true;
    }
    openPile.emplace_back(card);
    card->setPosition(posBR());
    card->show(ShowFaceUp);
    card->setLocalZOrder(static_cast<int>(openPile.size()));

    // True for the opening card of a round, and again when hits have used up the whole pile and a
    // new card had to be drawn.
    if (openPile.size() == 1) {
        if (level == 2) {
            showHintHand();
        }
        if (guide != nullptr) {
            if (NodeCard* playable = findPlayableCard()) {
                guide->showLevel1Guide(playable);
            }
            NodeCard* shown = nullptr;
            switch (level) {
            case 601:
                if ((shown = findMagnetCard()) != nullptr) {
                    guide->tryLevel601Guide(shown);
                }
                break;
            case 23:
                if ((shown = findWheatCard()) != nullptr) {
                    guide->tryLevel23Guide(shown);
                }
                break;
            case 41:
                if ((shown = findBombCard()) != nullptr) {
                    guide->tryLevel41Guide(shown);
                }
                break;
            case 81:
                if ((shown = getRemoveableMoleCard()) != nullptr) {
                    guide->tryLevel81Guide(shown);
                }
                break;
            default:
                break;
            }
        }
    }
    if (level >= 2) {
        // Undo needs a card below the top to go back to, so its button stays away after the
        // opening draw.
        if (openPile.size() >= 2 && undoButton != nullptr) {
            undoButton->show();
        }
        if (stock.empty()) {
            showOutOfStockButtons(true);
        }
    }
}

// Shakes the cards that could have been used when the player drew instead. Stopping the old
// actions and setting the dealt rotation first keeps repeated draws from adding up a tilt; the
// turns themselves cancel out, -20 + 40 - 40 + 20.
void LayerCardTable::shakeMissedCards() {
    if (missedCards.empty()) {
        return;
    }
    playEffect("RoRestri_dec_canadian");
    for (auto& card : missedCards) {
        card->stopAllActions();
        card->setRotation(static_cast<float>(card->model.rotation));
        card->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(0.1f, -20),
                                  engine::ScaleTo::create(0.1f, 1.1f)),
            engine::RotateBy::create(0.2f, 40), engine::RotateBy::create(0.2f, -40),
            engine::Spawn::create(engine::RotateBy::create(0.1f, 20),
                                  engine::ScaleTo::create(0.1f, 1.0f))));
    }
}

// Gathers the ranks on the free cards, those with bombs separately, and lets RankChooser decide
// with the level's percentage. deal tells it whether the rank is for a freed table card (true) or
// for a stock card (false).
int LayerCardTable::chooseTurnedRank(bool deal) {
    return RankChooser::turnedRank(difficultyPercent, deal, exposedSuitRanks(), exposedBombRanks(),
                                   randomPool);
}

int LayerCardTable::chooseHelpfulRank(bool deal) {
    return RankChooser::helpfulRank(deal, exposedSuitRanks(), exposedBombRanks(), randomPool);
}

int LayerCardTable::getRemoveMaxCardsNum(const std::vector<int>& ranks) {
    return RankChooser::removeMaxCardsNum(ranks, randomPool);
}

int LayerCardTable::getNumCanRemoveCardsCount(const std::vector<int>& ranks, int rank,
                                              int depth) const {
    return RankChooser::numCanRemoveCardsCount(ranks, rank, depth);
}

void LayerCardTable::computeDifficultyPercent() {
    difficultyPercent = DifficultyPercent::compute(level, playTimes);
}

int LayerCardTable::nextRandom() {
    return randomPool.next();
}

namespace {

// The ranks of the first free suit cards in table order that the filter takes, at most 7,
// ascending.
std::vector<int> firstFreeSuitRanks(const LayerCardTable& table, bool (*wanted)(const CardData&)) {
    constexpr std::size_t kMostRanks = 7;
    std::vector<int> ranks;
    for (const auto& card : table.tableCards) {
        if (ranks.size() >= kMostRanks) {
            break;
        }
        const CardData& m = card->model;
        if (isFree(card.get()) && MatchRule::isSuit(m.type) && wanted(m)) {
            ranks.push_back(m.rank);
        }
    }
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

} // namespace

std::vector<int> LayerCardTable::exposedSuitRanks() const {
    return firstFreeSuitRanks(*this, [](const CardData& m) { return m.rank >= 0 && m.rank <= 12; });
}

// With several matching cards the first in table order wins. The filter is a plain function
// pointer, so a lambda passed here cannot capture anything.
NodeCard* LayerCardTable::firstFreeCard(bool (*wanted)(const CardData&)) const {
    for (const auto& card : tableCards) {
        if (isFree(card.get()) && wanted(card->model)) {
            return card.get();
        }
    }
    return nullptr;
}

void LayerCardTable::showOutOfStockButtons(bool show) {
    if (hud == nullptr) {
        return;
    }
    if (hud->addFiveButton != nullptr) {
        show ? hud->addFiveButton->show() : hud->addFiveButton->hide();
    }
    if (hud->giveUpButton != nullptr) {
        show ? hud->giveUpButton->show() : hud->giveUpButton->hide();
    }
}

// --- The special cards and obstacles on the table ---

ObstaclePicks::Table LayerCardTable::pickView() const {
    ObstaclePicks::Table view;
    view.reserve(tableCards.size());
    for (const auto& card : tableCards) {
        view.push_back({&card->model, card->coverIds.size()});
    }
    return view;
}

// Starts a removal: the card leaves the list at once, so no rule or tap can choose it, while
// taken_ keeps it alive and its ticket keeps the desk open. The caller owes two later calls,
// releaseTaken and then endRemoval, in that order, because endRemoval drops the entry by which
// releaseTaken recognises the card.
TableRemovals::Ticket LayerCardTable::takeFromTable(NodeCard* card) {
    std::erase_if(tableCards, [card](const auto& c) { return c.get() == card; });
    ItemStarBar::tableLeft = static_cast<int>(tableCards.size());
    setTouch(card, false);
    const TableRemovals::Ticket ticket = removals.begin();
    taken_.emplace_back(card, ticket);
    return ticket;
}

bool LayerCardTable::isTakenNow(const NodeCard* card) const {
    return std::any_of(taken_.begin(), taken_.end(), [this, card](const auto& t) {
        return t.first.get() == card && t.second.desk == removals.desk();
    });
}

void LayerCardTable::releaseTaken(NodeCard* card) {
    // Ids are unique within a desk only: a card taken on a desk that has gone (a restart
    // meanwhile) frees nothing of the table now.
    if (isTakenNow(card)) {
        uncoverCardsUnder(card);
    }
}

// The last stage of a removal. The check comes at the end because it may deal the next desk or
// start the win, and by then this ticket must be closed.
void LayerCardTable::endRemoval(TableRemovals::Ticket ticket) {
    std::erase_if(taken_, [ticket](const auto& t) { return t.second.id == ticket.id; });
    removals.finish(ticket);
    checkRemovalsFinished();
}

void LayerCardTable::dropTakenCards() {
    for (auto& [card, ticket] : taken_) {
        card->removeFromParent();
    }
    taken_.clear();
}

void LayerCardTable::checkRemovalsFinished() {
    // The empty list alone is not enough, since cards may still be on their way out. removals is
    // told whether the table is empty and decides if this is the moment the desk counts as
    // cleared.
    if (removals.takeClearedMoment(tableCards.empty())) {
        onDeskCleared();
    }
}

void LayerCardTable::hitWheat(NodeCard* card) {
    hitWithOpenCard(
        card, "RoRestri_rai_decision", false,
        [card] {
            if (auto* plain = dynamic_cast<NodeNormalCard*>(card)) {
                plain->blastWheat();
            }
        },
        nullptr);
}

// The step runs before hitWithOpenCard returns, so the bare card pointer in the capture is enough;
// only work done after the flight needs a reference.
void LayerCardTable::hitLeaves(NodeCard* card) {
    hitWithOpenCard(
        card, nullptr, false, [card] { card->removeLeaf(); }, nullptr);
}

bool LayerCardTable::canCatchMole(NodeCard* card) const {
    return card != nullptr && card->model.type == kTypeMoleCatcher &&
           ObstaclePicks::firstFreeOfType(pickView(), kTypeMole) >= 0;
}

void LayerCardTable::catchMole(NodeCard* catcher) {
    const int at = ObstaclePicks::firstFreeOfType(pickView(), kTypeMole);
    if (catcher == nullptr || at < 0) {
        return;
    }
    // Both cards are held by reference before either is taken, because the index is no longer
    // valid once the list has changed.
    engine::RefPtr<NodeCard> mole = tableCards[static_cast<std::size_t>(at)];
    engine::RefPtr<NodeCard> keepCatcher(catcher);
    // Both are taken at once; the catcher frees the cards under it now, the mole when the
    // catcher's sprite reaches it.
    const TableRemovals::Ticket moleTicket = takeFromTable(mole.get());
    const TableRemovals::Ticket catcherTicket = takeFromTable(catcher);
    releaseTaken(catcher);
    playEffect("RoRestri_hap_feature");

    const Vec2 from = catcher->getPosition();
    const Vec2 molePlace(static_cast<float>(mole->model.x), static_cast<float>(mole->model.y));
    engine::Sprite* net = engine::Sprite::createWithSpriteFrameName("edi/many_solve.png");
    net->setPosition(from);
    addChild(net, 100);
    net->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(0.5f, molePlace, 150, 1),
                              engine::RotateBy::create(0.5f, 720)),
        engine::CallFunc::create([this, mole, moleTicket] {
            releaseTaken(mole.get());
            playEffect("RoRestri_bui_introduce");
            if (auto* kind = dynamic_cast<NodeMoleCard*>(mole.get())) {
                kind->playCaught();
            }
            mole->setLocalZOrder(100);
            const Vec2 away(mole->getPositionX() - 150, -480);
            mole->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.2f), engine::JumpTo::create(1.0f, away, 280, 1),
                engine::CallFunc::create([this, mole, moleTicket] {
                    mole->removeFromParent();
                    endRemoval(moleTicket);
                })));
        }),
        engine::Spawn::create(engine::JumpTo::create(0.5f, Vec2(from.x - 150, -480), 250, 1),
                              engine::RotateBy::create(0.5f, -360)),
        engine::RemoveSelf::create()));

    catcher->setLocalZOrder(100);
    // The catcher falls away on the side where the mole lies.
    const float side = from.x <= molePlace.x ? 150.0f : -150.0f;
    catcher->runAction(
        engine::Sequence::create(engine::JumpTo::create(0.5f, Vec2(from.x + side, -480), 250, 1),
                                 engine::CallFunc::create([this, keepCatcher, catcherTicket] {
                                     keepCatcher->removeFromParent();
                                     endRemoval(catcherTicket);
                                 })));
}

engine::Node* LayerCardTable::shakenBackground() const {
    auto* root = dynamic_cast<LayerGameRoot*>(getParent());
    return root != nullptr ? root->background : nullptr;
}

void LayerCardTable::startBackgroundShake(int range) {
    engine::Node* background = shakenBackground();
    if (background == nullptr) {
        return; // the table is not on a game screen
    }
    // Every 0.05 s a step of 0.05 s to a fresh point within `range` around the middle.
    const float left = (isWideScreen() ? 720.0f : 640.0f) - static_cast<float>(range) / 2;
    const float bottom = 360.0f - static_cast<float>(range) / 2;
    // A shake that is still running is replaced, so two effects in a row do not pull the
    // background about together.
    background->stopActionByTag(kShakeTag);
    auto* shake = engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([background, left, bottom, range] {
            const auto dx = static_cast<float>(engine::Random48::next() % range);
            const auto dy = static_cast<float>(engine::Random48::next() % range);
            background->runAction(engine::MoveTo::create(0.05f, Vec2(left + dx, bottom + dy)));
        }),
        engine::DelayTime::create(0.05f)));
    shake->setTag(kShakeTag);
    background->runAction(shake);
}

void LayerCardTable::stopBackgroundShake() {
    engine::Node* background = shakenBackground();
    if (background == nullptr) {
        return;
    }
    // Stops everything on the background and not just the tagged action, because the last short
    // move is an action of its own and would carry the picture away from the middle again.
    background->stopAllActions();
    background->setPosition(isWideScreen() ? 720.0f : 640.0f, 360.0f);
}

// Takes the volcano and all its targets off the table at once, then lets a rock hit the targets
// one by one. Each target is played to the open pile like a normal move, with its coins and ticks.
// The volcano's own ticket is closed last, after it has faded.
void LayerCardTable::removeVolcano(NodeCard* card) {
    auto* volcano = dynamic_cast<NodeVolcanoCard*>(card);
    if (volcano == nullptr || card->model.type != kTypeVolcano) {
        return;
    }
    engine::RefPtr<NodeVolcanoCard> keep(volcano);
    volcano->setLocalZOrder(200);
    // The volcano's own removal runs until it has faded away, so the desk waits for it.
    const TableRemovals::Ticket own = takeFromTable(volcano);
    // Frees the cards under the volcano before the targets are picked, so the picks are made on
    // the table as it is without it.
    releaseTaken(volcano);

    const ObstaclePicks::Picks picks = ObstaclePicks::blastTargets(pickView());
    const int n = static_cast<int>(picks.size());
    if (n == 0) {
        // Nothing to hit: it goes as it would after its last target.
        volcano->fadeAway();
        helperNode(
            engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::CallFunc::create([this, own] { endRemoval(own); })));
        return;
    }
    volcano->playRemoval();
    playEffect("card_volcano_appear");
    startBackgroundShake(20);

    std::vector<std::pair<engine::RefPtr<NodeCard>, TableRemovals::Ticket>> targets;
    // All picks become references before the first is taken, since each takeFromTable shifts the
    // indices of the cards behind it.
    for (std::size_t k : picks) {
        targets.emplace_back(tableCards[k], TableRemovals::Ticket{});
    }
    for (auto& [target, ticket] : targets) {
        ticket = takeFromTable(target.get());
    }
    for (int j = 0; j < n; ++j) {
        engine::RefPtr<NodeCard> target = targets[static_cast<std::size_t>(j)].first;
        const TableRemovals::Ticket ticket = targets[static_cast<std::size_t>(j)].second;
        const bool last = j == n - 1;
        target->setLocalZOrder(n + 100);
        const Vec2 place = target->getPosition();
        const Vec2 start = place + Vec2(300, 600);
        engine::Sprite* rock = engine::Sprite::createWithSpriteFrameName("edi/many_aeroplane.png");
        rock->setPosition(start);
        rock->setVisible(false);
        addChild(rock, n + 101);
        // Rock j sets off 35 * (j + 1) frames after the start: the first at 0.58 s, the second at
        // 1.17 s. It flies for 1 s and the target is played 0.5 s after the hit, so the first move
        // comes at about 2.08 s.
        rock->runAction(engine::Sequence::create(
            engine::DelayTime::create(35.0f * static_cast<float>(j + 1) / 60.0f),
            engine::Show::create(), engine::CallFunc::create([this, start, place, n] {
                if (engine::ParticleSystem* trail = addParticle(this, "public/enum_catalog.plist",
                                                                start, Vec2(0.5f, 0.5f), 0.8f)) {
                    trail->setLocalZOrder(n + 101);
                    trail->runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, place),
                                                              engine::RemoveSelf::create()));
                }
            }),
            engine::MoveTo::create(1.0f, place), engine::CallFunc::create([this, place, n] {
                playEffect("card_volcano_explode");
                playEffectNode("RoRestri_diff_blue.csb", place, 35, n + 101);
            }),
            engine::Hide::create(), engine::DelayTime::create(0.5f),
            engine::CallFunc::create([this, target, ticket, last, keep, own] {
                if (!isTakenNow(target.get())) {
                    return; // the round it was taken in has gone
                }
                // A covered target gets its face as an uncovered card would.
                if (MatchRule::isSuit(target->model.type) &&
                    target->model.rank == CardData::kRankUndecided) {
                    chooseFreedFace(target.get(), firstFreeCard([](const CardData& d) {
                                        return d.type == kTypeBottle;
                                    }));
                }
                // A target leaves even with other cards still on it. playCardToOpenPile frees the
                // cards beneath it, so releaseTaken is not called for it.
                target->coverIds.clear();
                playCardToOpenPile(target.get());
                endRemoval(ticket); // the move's own removal carries on until it lands
                // The shake and the volcano end with the last rock. Its ticket waits 0.5 s longer
                // for the fade.
                if (last) {
                    stopBackgroundShake();
                    keep->fadeAway();
                    helperNode(engine::Sequence::create(
                        engine::DelayTime::create(0.5f),
                        engine::CallFunc::create([this, own] { endRemoval(own); })));
                }
            }),
            engine::DelayTime::create(0.5833f), engine::RemoveSelf::create()));
    }
}

// Pulls the cards of the magnet's colour into the middle one after another and removes them. They
// do not go to the open pile, so the open card stays as it was. The cards are chosen before
// anything is taken, and the last one to arrive starts the magnet's own fade.
void LayerCardTable::removeMagnet(NodeCard* card) {
    auto* magnet = dynamic_cast<NodeMagnetCard*>(card);
    if (magnet == nullptr || card->model.type != kTypeMagnet) {
        return;
    }
    engine::RefPtr<NodeMagnetCard> keep(magnet);
    magnet->setLocalZOrder(99);
    // The colour is the magnet's class, whatever rank its record gives.
    std::vector<NodeCard*> pulled = cardsOfColour(magnet->colour());
    const int n = static_cast<int>(pulled.size());
    // The magnet's node goes when its picture has faded; the desk waits for it.
    const TableRemovals::Ticket own = takeFromTable(magnet);
    // Shared by both endings, with and without cards to pull. It holds its own reference, because
    // the magnet is off the list and the removal comes 0.5 s later.
    const auto fadeAndGo = [this, keep, own] {
        keep->fadeAway();
        helperNode(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                            engine::CallFunc::create([this, keep, own] {
                                                keep->removeFromParent();
                                                endRemoval(own);
                                            })));
    };
    if (n == 0) {
        fadeAndGo();
        releaseTaken(magnet);
        checkRemovalsFinished();
        return;
    }
    magnet->playAttract();
    magnetSound_ = playEffect("RoRestri_bel_chance");
    startBackgroundShake(10);

    std::vector<TableRemovals::Ticket> tickets;
    for (NodeCard* target : pulled) {
        tickets.push_back(takeFromTable(target));
    }
    for (int i = 0; i < n; ++i) {
        engine::RefPtr<NodeCard> target(pulled[static_cast<std::size_t>(i)]);
        const TableRemovals::Ticket ticket = tickets[static_cast<std::size_t>(i)];
        const bool last = i == n - 1;
        target->setLocalZOrder(n + 100);
        const Vec2 p = target->getPosition();
        // The angle that points the card's top at the middle, measured from upright: a card at
        // (-100, -100) gets 45 degrees.
        const auto facing = static_cast<float>(std::atan2(-p.x, -p.y) * 180.0 / M_PI);
        // Card i waits 0.5 * i s, turns for 0.5 s and waits 0.1 * i s more. The third one, i = 2,
        // thus sets off at 1.7 s and arrives at 2.2 s.
        target->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f * static_cast<float>(i)),
            engine::RotateTo::create(0.5f, facing),
            engine::DelayTime::create(0.1f * static_cast<float>(i)),
            engine::CallFunc::create([this, target] {
                playEffect("RoRestri_ret_web");
                // The cards beneath are freed when the card lifts off, not when it reaches the
                // magnet.
                releaseTaken(target.get());
                if (engine::Node* picture = target->getPicture()) {
                    picture->runAction(
                        engine::EaseCubicActionIn::create(engine::FadeOut::create(0.5f)));
                }
            }),
            engine::Spawn::create(engine::MoveTo::create(0.5f, Vec2(0, 0)),
                                  engine::ScaleTo::create(0.5f, 0.6f)),
            engine::CallFunc::create([this, target, ticket, last, keep, fadeAndGo] {
                // A pulled card still moves the streak bar on, although it is not played to the
                // pile and the streak count itself stays the same.
                if (hud != nullptr && hud->streakBar != nullptr) {
                    hud->streakBar->advance(target->model.type);
                }
                playEffect("RoRestri_you_pole");
                playEffect("RoRestri_his_shopping");
                engine::ActionTimeline* timeline = nullptr;
                if (engine::Node* pull = CardKindSteps::loadScene(1360, timeline)) {
                    keep->addChild(pull, 5);
                    CardKindSteps::play(timeline, 0, 20, false);
                    pull->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3),
                                                             engine::RemoveSelf::create()));
                }
                if (last) {
                    stopBackgroundShake();
                    if (magnetSound_ != engine::AudioEngine::INVALID_AUDIO_ID) {
                        engine::AudioEngine::stop(magnetSound_);
                        magnetSound_ = engine::AudioEngine::INVALID_AUDIO_ID;
                    }
                    fadeAndGo();
                }
                target->removeFromParent();
                endRemoval(ticket);
            })));
    }
    // The cards to pull were chosen further up, so a card that is freed only now is not pulled
    // along.
    releaseTaken(magnet);
}

void LayerCardTable::blowWindmill(NodeCard* card) {
    auto* windmill = dynamic_cast<NodeWindmillCard*>(card);
    if (windmill == nullptr || card->model.type != kTypeWindmill) {
        return;
    }
    windmill->setLocalZOrder(99);
    // Chosen while the windmill is still on the table, so flowers on a card that it covers are not
    // blown off.
    const std::vector<NodeCard*> targets = cardsWithFlowers();
    windmill->playRemoval();
    playEffect("RoRestri_dat_default");
    for (NodeCard* target : targets) {
        if (auto* plain = dynamic_cast<NodeNormalCard*>(target)) {
            plain->removeFlowers();
        } else {
            target->model.flowers = 0;
        }
    }
    // The windmill's node removes itself when its animation ends; the table is done with
    // it now.
    removeFromTable(windmill);
}

// Sends the key of a card to the counter. The flag is cleared first, so a card passing here twice
// gives one key. keyCount falls only when the key arrives, 1.63 + 0.5 = 2.13 s later, and until
// then onDeskCleared can see that a key is still flying.
void LayerCardTable::collectKey(NodeCard* card) {
    if (card == nullptr || !card->carriesKey) {
        return;
    }
    card->carriesKey = false;
    playEffect("RoRestri_sin_namespace");
    engine::Node* key = playEffectNode("RoRestri_diff_convex.csb", card->getPosition(), 131, 0);
    if (key == nullptr) {
        return;
    }
    // A fixed place in the table's coordinates, used when there is no key counter to aim at.
    Vec2 counter(-500, 300);
    if (hud != nullptr && hud->keyCounter != nullptr) {
        counter = convertToNodeSpace(hud->keyCounter->convertToWorldSpace(Vec2(0, 0)));
    }
    // The effect node removes itself after 131 / 60 = 2.18 s, and this sequence needs 2.13 s. A
    // longer flight would lose its last step, and the key would not be counted.
    key->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.6333f),
        engine::CallFunc::create([key] { key->setLocalZOrder(101); }),
        engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(0.5f, counter)),
                              engine::ScaleTo::create(0.5f, 0.5f),
                              engine::RotateBy::create(0.5f, 720)),
        engine::CallFunc::create([this] {
            keyCount = std::max(keyCount - 1, 0);
            if (hud != nullptr && hud->keyCounter != nullptr) {
                hud->keyCounter->setCount(keyCount);
            }
            playEffect("RoRestri_whi_stl");
        })));
}

// Gives a hidden card the suit and rank of the open card. Input is locked while the glow travels,
// and the reveal itself unlocks it.
void LayerCardTable::revealHiddenByOpenCard(NodeCard* card) {
    if (card == nullptr || card->model.hidden < 1 || openPile.empty() ||
        !ObstaclePicks::canRevealFrom(&openPile.back()->model)) {
        return;
    }
    // Copied now, so the card gets the face that was open at the tap even if the pile changes
    // before the reveal.
    const int type = openPile.back()->model.type;
    const int rank = openPile.back()->model.rank;
    isForbid = true;
    const Vec2 place = card->getPosition();
    if (engine::ParticleSystem* glow =
            addParticle(this, "public/enum_adapter.plist", posBR(), Vec2(0.5f, 0.5f), 1.0f)) {
        glow->setLocalZOrder(100);
        glow->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, place),
                                                 engine::DelayTime::create(0.5f),
                                                 engine::RemoveSelf::create()));
    }
    engine::RefPtr<NodeCard> keep(card);
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* flash = CardKindSteps::loadScene(1364, timeline);
    const auto reveal = [this, keep, type, rank] {
        unlockInput();
        if (auto* plain = dynamic_cast<NodeNormalCard*>(keep.get())) {
            plain->revealHidden(type, rank);
        }
    };
    // Without the scene there is nothing to wait for, so the reveal runs at once; leaving here
    // without it would keep input locked.
    if (flash == nullptr) {
        reveal();
        return;
    }
    flash->setPosition(posBR());
    flash->setVisible(false);
    addChild(flash, 100);
    flash->runAction(engine::Sequence::create(
        engine::Show::create(),
        engine::CallFunc::create([timeline] { CardKindSteps::play(timeline, 0, 40, false); }),
        engine::MoveTo::create(0.5f, place), engine::CallFunc::create(reveal),
        engine::DelayTime::create(0.5f), engine::RemoveSelf::create()));
}

// Pours a played card into the first free bottle when its suit is the wanted one.
// playCardToOpenPile calls it while the card still lies in its old place, from where the suit sign
// flies off.
void LayerCardTable::fillBottle(NodeCard* played) {
    if (played == nullptr) {
        return;
    }
    const int at = ObstaclePicks::firstFreeOfType(pickView(), kTypeBottle);
    if (at < 0) {
        return;
    }
    engine::RefPtr<NodeCard> held = tableCards[static_cast<std::size_t>(at)];
    auto* bottle = dynamic_cast<NodeBottleCard*>(held.get());
    if (bottle == nullptr || played->model.type != bottle->wantedSuit) {
        return;
    }
    // The fill counts now, so the next card is weighed against the next wanted suit and a
    // full bottle takes no more; its face catches up when the suit arrives.
    const int suit = played->model.type;
    // The count before this fill picks the animation step to play on arrival; a negative value
    // means the bottle takes nothing more.
    const int before = bottle->takeFill();
    if (before < 0) {
        return;
    }
    // With kFills - 1 fills already in, this one is the last. The ticket below is therefore opened
    // only for a full bottle, and the default one is not used otherwise.
    const bool full = before == NodeBottleCard::kFills - 1;
    TableRemovals::Ticket ticket;
    if (full) {
        ticket = takeFromTable(bottle);
    }
    playEffect("RoRestri_lat_only");
    engine::Sprite* flying = engine::Sprite::create();
    NodeCard::setSuitSprite(flying, suit);
    flying->setPosition(played->getPosition() + Vec2(69, 117));
    flying->setScale(1.2f);
    addChild(flying, 101);
    engine::RefPtr<NodeBottleCard> keep(bottle);
    flying->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseSineOut::create(
                                  engine::JumpTo::create(0.8f, bottle->openingPosition(), 100, 1)),
                              engine::ScaleTo::create(0.8f, 1.0f)),
        engine::CallFunc::create([this, keep, before, full, ticket] {
            keep->playFill(before);
            if (full) {
                // The suit arrives at 0.8 s, the bottle closes 0.8 s later, and after another 0.7
                // s it goes. Its targets are picked before the cards under it are freed, so those
                // are judged as still covered.
                helperNode(engine::Sequence::create(
                    engine::DelayTime::create(0.8f),
                    engine::CallFunc::create([this, keep] { closeBottle(keep.get()); }),
                    engine::DelayTime::create(0.7f), engine::CallFunc::create([this, keep, ticket] {
                        releaseTaken(keep.get());
                        keep->removeFromParent();
                        endRemoval(ticket);
                    })));
            }
        }),
        engine::RemoveSelf::create()));
}

// Knocks up to three cards off the table when a bottle is full. Each has its own ticket, because
// they fall after 0.6 + 1.0 + 0.92 = 2.52 s, long after the bottle's own removal has ended, and
// the desk has to wait for them.
void LayerCardTable::closeBottle(NodeCard* bottle) {
    if (bottle == nullptr) {
        return;
    }
    const ObstaclePicks::Picks picks = ObstaclePicks::bottleTargets(pickView());
    std::vector<engine::RefPtr<NodeCard>> targets;
    // Fewer than three picks simply give fewer knocks, and none at all leaves input unlocked. As
    // elsewhere, the indices become references before the first card is taken.
    for (std::size_t k = 0; k < picks.size() && k < 3; ++k) {
        targets.push_back(tableCards[picks[k]]);
    }
    const Vec2 start = bottle->getPosition() + Vec2(0, 50);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        engine::RefPtr<NodeCard> target = targets[i];
        const TableRemovals::Ticket ticket = takeFromTable(target.get());
        isForbid = true;
        engine::ActionTimeline* timeline = nullptr;
        engine::Node* knock = CardKindSteps::loadScene(1366, timeline);
        const auto knockOff = [this, target, ticket] {
            releaseTaken(target.get());
            // The card drops up to 50 units to either side of its place, so several falling cards
            // do not take the same path.
            const float x =
                target->getPositionX() + static_cast<float>(engine::Random48::next() % 100) - 50;
            target->runAction(
                engine::Sequence::create(engine::JumpTo::create(0.5f, Vec2(x, -480), 250, 1),
                                         engine::CallFunc::create([this, target, ticket] {
                                             target->removeFromParent();
                                             endRemoval(ticket);
                                         })));
            unlockInput();
        };
        if (knock == nullptr) {
            // Without the scene the card falls at once; its ticket is closed all the same.
            knockOff();
            continue;
        }
        knock->setPosition(start);
        knock->setVisible(false);
        addChild(knock, 100);
        const bool first = i == 0;
        knock->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.6f), engine::Show::create(),
            engine::CallFunc::create([timeline, first] {
                CardKindSteps::play(timeline, 0, 105, false);
                if (first) {
                    playEffect("RoRestri_mov_discrete");
                }
            }),
            engine::Spawn::create(
                engine::JumpTo::create(1.0f, target->getPosition() + Vec2(0, -50), 200, 1),
                engine::RotateTo::create(1.0f, target->getRotation())),
            engine::DelayTime::create(0.91667f), engine::Hide::create(),
            engine::CallFunc::create(knockOff), engine::RemoveSelf::create()));
    }
}

// Pays one stock card and calls itself again after 0.5 s, with the rank as the number still owed.
// A card of rank 3 pays at 0, 0.5 and 1.0 s, reaches 0 with the third payment and goes to
// endPayout from there.
void LayerCardTable::payOutCards(NodeCard* card) {
    if (card == nullptr) {
        return;
    }
    if (card->model.rank < 1) {
        // Nothing (more) to pay: the card goes as after its last card.
        endPayout(card);
        return;
    }
    playEffect("RoRestri_pub_solution");
    --card->model.rank;
    card->refresh();
    addOneStockCard();
    if (card->model.rank == 0) {
        endPayout(card);
        return;
    }
    engine::RefPtr<NodeCard> keep(card);
    card->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.25f, 1.1f), engine::ScaleTo::create(0.25f, 1.5f),
        engine::CallFunc::create([this, keep] { payOutCards(keep.get()); })));
}

// Shrinks and fades the payout card and then closes its removal, 1.2 s after the last payment.
void LayerCardTable::endPayout(NodeCard* card) {
    engine::RefPtr<NodeCard> keep(card);
    card->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 1.1f),
        engine::Spawn::create(engine::FadeOut::create(0.5f), engine::ScaleTo::create(0.5f, 0.3f)),
        engine::Hide::create(), engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this, keep] {
            for (std::size_t i = 0; i < stock.size(); ++i) {
                // Puts the cards in the stock row exactly on their places, since several
                // insertions in a row may have cut short their moves. Cards still in the air are
                // at another height and are left alone.
                if (stock[i]->getPositionY() == StockLayout::kRowY) {
                    stock[i]->setPosition(posBL(static_cast<int>(i)));
                }
            }
            keep->removeFromParent();
            const auto it =
                std::find_if(payoutTickets_.begin(), payoutTickets_.end(),
                             [&keep](const auto& p) { return p.first.get() == keep.get(); });
            if (it != payoutTickets_.end()) {
                // The ticket is copied first, as erasing the entry makes the iterator invalid.
                const TableRemovals::Ticket ticket = it->second;
                payoutTickets_.erase(it);
                endRemoval(ticket);
            } else {
                checkRemovalsFinished();
            }
        })));
}

// Sends the bird from the played card to one target and drops that target. The target is taken at
// once, so nothing else can pick it during the flight, but the cards beneath it are freed only
// after the peck.
void LayerCardTable::woodpeckerPeck(NodeCard* played) {
    if (played == nullptr) {
        return;
    }
    const int at = ObstaclePicks::woodpeckerTarget(pickView());
    if (at < 0) {
        return;
    }
    engine::RefPtr<NodeCard> target = tableCards[static_cast<std::size_t>(at)];
    const TableRemovals::Ticket ticket = takeFromTable(target.get());
    playEffect("RoRestri_wel_modeling");

    const Vec2 from = played->getPosition() + Vec2(65, 30);
    const Vec2 place = target->getPosition();
    auto* bird = engine::SkeletonAnimation::createWithFile(
        "sha_and/sha_herself/woodpecker.skel", "sha_and/sha_herself/woodpecker.atlas", 1.0f);
    bird->setName(resourceName(955));
    bird->setPosition(from);
    // For a target on the left, the bird is mirrored and stops 25 to the right of it; for one on
    // the right it is the other way round. Leaving by -30 * d, it flies on 750 in the direction it
    // came.
    const float d = place.x < played->getPositionX() ? 25.0f : -25.0f;
    bird->setScale(d > 0 ? -0.9f : 0.9f, 0.9f);
    bird->setAnimation(0, "fly_up", false);
    bird->addAnimation(0, "fly_up_go", false, 0.26667f);
    bird->addAnimation(0, "fly_peck", false, 0.8f);
    bird->addAnimation(0, "fly_up_go", true, 0.53333f);
    addChild(bird, 101);
    bird->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.26666f),
        engine::MoveTo::create(0.8f, Vec2(place.x + d, place.y - 15)),
        engine::DelayTime::create(0.53333f), engine::MoveBy::create(0.8f, Vec2(-30 * d, 100)),
        engine::RemoveSelf::create()));

    engine::Sprite* hole = engine::Sprite::createWithSpriteFrameName("edi/many_interested.png");
    hole->setPosition(0, 17);
    hole->setVisible(false);
    target->addChild(hole, 0, "cardHole");
    // The bird needs 0.27 s to rise, 0.8 s to fly and 0.53 s to peck, 1.6 s together, so the hole
    // shows as it leaves. The three turns cancel out before the card drops.
    target->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.6f),
        engine::CallFunc::create([hole] { hole->setVisible(true); }),
        engine::RotateBy::create(0.1f, 20), engine::RotateBy::create(0.2f, -40),
        engine::RotateBy::create(0.1f, 20),
        engine::CallFunc::create([this, target] { releaseTaken(target.get()); }),
        engine::EaseQuarticActionIn::create(engine::MoveBy::create(0.5f, Vec2(0, -720))),
        engine::CallFunc::create([this, target, ticket] {
            target->removeFromParent();
            endRemoval(ticket);
        })));
}

// Turns one table card into a wild after a spark has reached it. The candidate stays on the table
// meanwhile and input is locked, so turnWild has to look it up again before it replaces it.
void LayerCardTable::playTimerEffect(NodeCard* played) {
    if (played == nullptr) {
        return;
    }
    const ObstaclePicks::Picks picks = ObstaclePicks::timerCandidates(pickView());
    if (picks.empty()) {
        return;
    }
    engine::RefPtr<NodeCard> candidate = tableCards[picks.front()];
    isForbid = true;
    const Vec2 start = played->getPosition();
    const Vec2 place = candidate->getPosition();
    if (engine::ParticleSystem* spark =
            addParticle(this, "public/enum_than.plist", start, Vec2(0.5f, 0.5f), 0.7f)) {
        spark->setLocalZOrder(100);
        spark->runAction(engine::Sequence::create(engine::JumpTo::create(0.8f, place, 200, 1),
                                                  engine::Hide::create(),
                                                  engine::RemoveSelf::create()));
    }
    const auto turnWild = [this, candidate, place] {
        unlockInput();
        const auto it =
            std::find_if(tableCards.begin(), tableCards.end(),
                         [&candidate](const auto& c) { return c.get() == candidate.get(); });
        if (it == tableCards.end()) {
            return; // another rule took it meanwhile
        }
        playEffect("RoRestri_hon_harvard");
        playEffectNode("RoRestri_diff_noise.csb", place, 40, 101);
        // The whole record is copied and only the type changes. The wild keeps the candidate's id,
        // so the cards that name it as their cover are freed when the wild is played.
        CardData record = candidate->model;
        record.type = MatchRule::kWild;
        // The wild lies where the candidate lay, as free as it was.
        record.covers.assign(candidate->coverIds.begin(), candidate->coverIds.end());
        NodeWildCard* wild = NodeWildCard::create();
        wild->buildFace();
        wild->source = NodeCard::FromTable;
        wild->setCardData(record);
        wild->setPosition(candidate->getPosition());
        wild->setRotation(candidate->getRotation());
        wild->show(ShowFaceUp);
        addChild(wild, candidate->getLocalZOrder());
        *it = wild;
        candidate->removeFromParent();
    };
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* effect = CardKindSteps::loadScene(1362, timeline);
    // Without the scene the change happens at once, which also takes the input lock off again.
    if (effect == nullptr) {
        turnWild();
        return;
    }
    effect->setPosition(start);
    effect->setVisible(false);
    addChild(effect, 100);
    effect->runAction(engine::Sequence::create(
        engine::Show::create(), engine::CallFunc::create([timeline] {
            CardKindSteps::play(timeline, 0, 60, false);
            playEffect("RoRestri_rea_cinema");
        }),
        engine::Spawn::create(engine::JumpTo::create(0.8f, place, 200, 1),
                              engine::RotateBy::create(0.8f, 360)),
        engine::Hide::create(), engine::CallFunc::create(turnWild),
        engine::DelayTime::create(0.43333f), engine::RemoveSelf::create()));
}

void LayerCardTable::checkStoneGuide() {
    if (level != 501 || guide == nullptr) {
        return;
    }
    std::vector<NodeCard*> stones;
    for (const auto& card : tableCards) {
        if (isFree(card.get()) && card->model.stoneTicks >= 1) {
            stones.push_back(card.get());
        }
    }
    // The guide points at two stones together, so with fewer than two free ones it is not shown.
    if (stones.size() >= 2) {
        guide->tryMedusaGuide(stones[0], stones[1]);
    }
}

NodeCard* LayerCardTable::findWheatCard() const {
    return firstFreeCard(holdsWheat);
}

NodeCard* LayerCardTable::findBombCard() const {
    return firstFreeCard(holdsBomb);
}

NodeCard* LayerCardTable::findMagnetCard() const {
    return firstFreeCard(isMagnetGuideCard);
}

NodeCard* LayerCardTable::getRemoveableMoleCard() const {
    return firstFreeCard(isMole);
}

std::vector<int> LayerCardTable::exposedBombRanks() const {
    // Any decided rank counts here, a rank-100 card as well.
    return firstFreeSuitRanks(*this, [](const CardData& m) { return m.rank >= 0 && m.bomb >= 1; });
}

std::vector<NodeCard*> LayerCardTable::cardsOfColour(int colour) const {
    std::vector<NodeCard*> out;
    for (std::size_t k : ObstaclePicks::ofColour(pickView(), colour)) {
        out.push_back(tableCards[k].get());
    }
    return out;
}

// --- The later features ---

// The combo sounds, the rising coin number and the hint hand come with streaks and hints.
void LayerCardTable::playComboSound() {}
void LayerCardTable::showCoinGain(NodeCard* /*card*/, int coins) {
    ItemCoinCounter::addCoins(coins);
}
void LayerCardTable::showHintHand() {}
void LayerCardTable::hideHint() {
    idleTime = 0;
}

// --- Desks and the win ---

void LayerCardTable::onDeskCleared() {
    // The move and the key's delayed check may both find the same desk empty.
    if (!tableCards.empty() || winStarted_ || clearedDesk_ == deskIndex) {
        return;
    }
    // Noted before any wait, so that a second call during the key flight finds this desk already
    // handled.
    clearedDesk_ = deskIndex;
    // Keys are still on their way to the counter. The next deal sets keyCount anew, so it waits
    // until they have arrived.
    if (keyCount >= 1) {
        helperNode(engine::Sequence::create(engine::DelayTime::create(kKeyFlightSeconds),
                                            engine::CallFunc::create([this] { advanceDesk(); })));
    } else {
        advanceDesk();
    }
}

void LayerCardTable::advanceDesk() {
    // With 3 desks, index 2 is the last: 2 + 1 >= 3 starts the win instead of another deal.
    if (deskIndex + 1 >= LevelData::deskCount()) {
        playEffect("RoRestri_uni_short");
        flyOffStockCards();
        return;
    }
    ++deskIndex;
    // Has to run before the counter is set, because it counts the keys of the new desk. The last
    // desk has none, so there the counter is hidden.
    dealDesk();
    if (hud != nullptr && hud->keyCounter != nullptr) {
        const bool last = deskIndex + 1 >= LevelData::deskCount();
        hud->keyCounter->showKeys(!last);
        if (!last) {
            hud->keyCounter->setCount(keyCount);
        }
    }
}

int LayerCardTable::stockCardScore(int streak) {
    return streakEntry(LevelData::bottomCardRewardScores, streak);
}

// Starts the win: the cards left in the stock fly off one by one and pay, and the last one leads
// on to the popups. winStarted_ lets this happen once a round, and input stays locked from here
// on.
void LayerCardTable::flyOffStockCards() {
    if (winStarted_) {
        return;
    }
    winStarted_ = true;
    isForbid = true;
    hideHint();
    ItemStarBar::leftCardsCount = static_cast<int>(stock.size());
    if (stock.empty()) {
        checkPiggyThenWin();
        return;
    }
    // Every card pays what the streak of the winning move is worth.
    const int score = stockCardScore(streak);
    const int coins = LevelData::bottomCardRewardCoins;
    const int count = static_cast<int>(stock.size());
    for (int i = 0; i < count; ++i) {
        NodeCard* card = stock[static_cast<std::size_t>(i)].get();
        // A card may still be flying or turned when the win starts, so it is put straight into its
        // place before it leaves.
        card->stopAllActions();
        card->setRotation(0);
        card->setScale(1.0f);
        card->setPosition(posBL(i));
        // Only the last card goes on to the win, so the popup appears once and after all the cards
        // have paid.
        const bool last = i == count - 1;
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFlyOffFirstSeconds +
                                      kFlyOffStepSeconds * static_cast<float>(i)),
            engine::CallFunc::create([card] {
                playEffect("RoRestri_mob_hi");
                card->doExit(AnimStockFlyOff);
            }),
            engine::MoveBy::create(kFlyOffMoveSeconds, Vec2(39, 0)),
            engine::CallFunc::create([this, card, score, coins, last] {
                ItemStarBar::addScore(score);
                showCoinGain(card, coins);
                if (last) {
                    playEffect("RoRestri_get_independent");
                    checkPiggyThenWin();
                }
            })));
    }
}

// Shows the piggy bank popup between the last card and the level-complete popup, but only while
// the offer has time left, the bank is not full and it has not been bought. If the popup cannot be
// created, the method falls through to the level-complete one.
void LayerCardTable::checkPiggyThenWin() {
    engine::Node* parent = getParent();
    if (parent != nullptr && LayerPiggyBank::secondsLeft() >= 1 &&
        LayerPiggyBank::count() < LayerPiggyBank::fullCoinsCount && !LayerPiggyBank::isBought()) {
        const std::string name = resourceName(kPiggyCoinsSavedEntry);
        if (parent->getChildByName(name) != nullptr) {
            return; // it goes on to the level-complete popup when it closes
        }
        if (LayerPiggyCoinsSaved* saved = LayerPiggyCoinsSaved::create()) {
            saved->setCardTable(this);
            parent->addChild(saved, 3, name);
            return;
        }
    }
    showLevelComplete();
}

void LayerCardTable::showLevelComplete() {
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        engine::Log::warning("LayerCardTable::showLevelComplete: the play layer has no parent");
        return;
    }
    const std::string name = resourceName(kLevelCompleteEntry);
    // The popup's name guards against a second one, in case two paths reach this point.
    if (parent->getChildByName(name) != nullptr) {
        return;
    }
    LayerLevelComplete* popup = LayerLevelComplete::create();
    if (popup == nullptr) {
        return; // its scene names what was missing
    }
    popup->setTable(this);
    parent->addChild(popup, 3, name);
    popup->refresh();
}

// The pile needs a card under the top to fall back to, and the top must have come from the table
// or the stock. A card from another source, such as one played from the HUD, cannot be taken back.
bool LayerCardTable::canUndo() const {
    if (openPile.size() < 2) {
        return false;
    }
    const int source = openPile.back()->source;
    return source == NodeCard::FromTable || source == NodeCard::FromStock;
}

// Taking the top back comes with undo.
void LayerCardTable::undo() {}

// The wild card comes with the boosters in the level.
void LayerCardTable::playWildCard(Vec2 /*worldPoint*/) {}

// The boosters come with the boosters in the level; the video booster with them, so for now
// applyVideoBooster only ends the input lock of the deal.
float LayerCardTable::useRemoveThreeBooster() {
    return 0;
}
float LayerCardTable::useWildOnTableBooster(float /*delay*/) {
    return 0;
}
float LayerCardTable::useDiceCardBooster() {
    return 0;
}
float LayerCardTable::useColourWildBooster(float /*delay*/) {
    return 0;
}
void LayerCardTable::applyVideoBooster() {
    unlockInput();
}

void LayerCardTable::unlockInput() {
    // A bomb that went off keeps input locked for its loss.
    if (!counters_.hasExploded()) {
        isForbid = false;
    }
}

// Event tokens and the quest effect come with the event tokens on cards.
void LayerCardTable::placeEventTokens() {}
void LayerCardTable::collectCardTokens(NodeCard* /*card*/) {}
void LayerCardTable::showQuestCardEffect(NodeCard* /*card*/) {}

// --- The card counters ---

namespace {

// UI-name entries of the effects the counters fly.
constexpr int kFlakeEffect = 1368;
constexpr int kCycleEffect = 1370;
constexpr const char* kStockLostEffect = "RoRestri_beep_air.csb";
constexpr int kStockLostFrames = 32;
constexpr const char* kCloudBlowEffect = "RoRestri_beep_ski.csb";
constexpr int kCloudBlowFrames = 90;
// A cloud card's clearing, frames 55 to 255 of its face, before the card goes.
constexpr float kCloudClearingSeconds = 200.0f / 60.0f;
constexpr float kTumblerGoneSeconds = 2.0f;
constexpr float kStoneGuideDelay = 1.1f;
constexpr float kLoseDelay = 1.0f;

// Start points of flake 0 and flake 1, left and right, in the snowflake card's own coordinates.
const Vec2 kFlakeStarts[] = {Vec2(-25.3f, 4.3f), Vec2(27.9f, 4.3f)};

// An effect scene by UI-name entry, with its timeline running (held until played).
engine::Node* effectScene(int entry, engine::ActionTimeline*& timeline) {
    timeline = nullptr;
    const std::string file = resourceName(entry);
    // An entry without a name is reported here and not handed to the loader. Callers must be ready
    // for nullptr and then carry out the effect's result without its picture.
    if (file.empty()) {
        engine::Log::warning("LayerCardTable: UI-name entry " + std::to_string(entry) +
                             " names no effect scene");
        return nullptr;
    }
    engine::Node* node = engine::CSLoader::createNode(file, timeline);
    if (node != nullptr && timeline != nullptr) {
        node->runAction(timeline);
    }
    return node;
}

} // namespace

// Like the tick methods that follow, this makes a new view, lets counters_ change the cards
// through it, and shows the events while the view still exists. The view holds references to cards
// that the tick removed, so their events find them.
void LayerCardTable::tickCycleCards() {
    CounterTableView view(*this);
    showCounterEvents(view, counters_.tickCycleCards(view));
}

void LayerCardTable::tickTwoFaceCards() {
    CounterTableView view(*this);
    showCounterEvents(view, counters_.tickTwoFaceCards(view));
}

void LayerCardTable::tickObstacles() {
    CounterTableView view(*this);
    showCounterEvents(view, counters_.tickObstacles(view));
}

void LayerCardTable::tickStoneCards() {
    CounterTableView view(*this);
    showCounterEvents(view, counters_.tickStoneCards(view));
}

void LayerCardTable::tickBombsAndSteps() {
    CounterTableView view(*this);
    showCounterEvents(view, counters_.tickBombsAndSteps(view));
}

NodeCard* LayerCardTable::tickTumblers(NodeCard* played) {
    if (played == nullptr) {
        return nullptr;
    }
    CounterTableView view(*this);
    CardCounters::Events events;
    // The key is that of the tumbler the played card should bounce off. If there is none,
    // view.card turns the key into nullptr and the card takes its plain jump.
    const int key = counters_.tickTumblers(view, played->model.type, events);
    showCounterEvents(view, events);
    return view.card(key);
}

void LayerCardTable::destroyStockTop() {
    if (stock.empty()) {
        return;
    }
    // Held here because the erase below drops the stock's own reference.
    engine::RefPtr<NodeCard> card = stock.front();
    stock.erase(stock.begin());
    playStockCardLost(card);
}

// Plays the pictures for what a tick has already changed in the data. The events must be walked in
// order, since each eaten stock card is handed out to the next StockEaten event. The meaning of
// index and count depends on the kind of event; for several of them an index of 1 marks the tick
// on which the counter ran out.
void LayerCardTable::showCounterEvents(CounterTableView& view, const CardCounters::Events& events) {
    for (const CounterEvent& e : events) {
        NodeCard* card = view.card(e.key);
        if (card == nullptr) {
            continue;
        }
        auto* plain = dynamic_cast<NodeNormalCard*>(card);
        switch (e.kind) {
        case CounterEvent::CycleTicked:
            card->playCycleTick(e.index == 1);
            break;
        case CounterEvent::StockEaten:
            // Only an index of 1 stands for a card that was really taken; otherwise the effect
            // flies to the stock and nothing falls.
            flyToStock(card, e.index == 1 ? view.nextTakenStockCard() : nullptr);
            break;
        case CounterEvent::TwoFaceFlipped:
            card->playTwoFaceFlip();
            break;
        case CounterEvent::SandglassTicked:
            card->playSandglassTick();
            break;
        case CounterEvent::SnowflakeTicked:
            card->playSnowflakeTick();
            break;
        case CounterEvent::Frozen:
            flyFlake(view.card(e.from), card, e.index);
            break;
        case CounterEvent::CloudTicked:
            card->showCloudTick(card->model.cloud == 0);
            break;
        case CounterEvent::CloudCleared: {
            // Off the table already; the face plays its clearing, then the card goes.
            card->setLocalZOrder(200);
            engine::RefPtr<NodeCard> cloud(card);
            helperNode(engine::Sequence::create(
                engine::DelayTime::create(kCloudClearingSeconds),
                engine::CallFunc::create([cloud] { cloud->removeFromParent(); })));
            break;
        }
        case CounterEvent::CloudBlown:
            blowOffCard(card, e.index, e.count);
            break;
        case CounterEvent::StoneTicked:
            if (plain != nullptr) {
                plain->playStoneTick(e.index == 1);
                if (e.index == 1) {
                    engine::RefPtr<NodeCard> stone(card);
                    helperNode(engine::Sequence::create(
                        engine::DelayTime::create(kStoneGuideDelay),
                        engine::CallFunc::create([this, stone] {
                            // The guide waits 1.1 s for the stone to form, and by then the card
                            // may have been played or removed.
                            if (guide != nullptr && isOnTable(stone.get())) {
                                guide->tryLevel501Guide(stone.get());
                            }
                        })));
                    plain->playStoneEffect();
                }
            }
            break;
        case CounterEvent::BombTicked:
            if (plain != nullptr) {
                plain->playBombTick(e.index == 1);
            }
            if (e.index == 1) {
                explode(e.count == 1);
            }
            break;
        case CounterEvent::RankStepped:
            if (plain != nullptr) {
                plain->playRankStep();
            }
            break;
        case CounterEvent::TumblerTicked:
            card->showTumblerTick(e.index == 1);
            if (e.index == 1) {
                // The tumbler is kept for 2 s after its last tick, which leaves time for the
                // played card to bounce off it.
                card->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kTumblerGoneSeconds), engine::RemoveSelf::create()));
            }
            break;
        }
    }
}

void LayerCardTable::explode(bool firstOfRound) {
    // One loss a round, however many bombs go off; nothing more is played meanwhile.
    if (!firstOfRound) {
        return;
    }
    isForbid = true;
    helperNode(engine::Sequence::create(
        engine::DelayTime::create(kLoseDelay), engine::CallFunc::create([] {
            engine::NotificationCenter::getInstance()->postNotification("show_lose");
        })));
}

// Flies the cycle card's effect to the front of the stock. The eaten card has already left the
// stock list but stays visible in its place until the effect arrives after 0.5 s. eaten may be
// empty, and then only the effect is seen.
void LayerCardTable::flyToStock(NodeCard* cycleCard, engine::RefPtr<NodeCard> eaten) {
    playEffect("RoRestri_xsl_february");
    const Vec2 target = posBL(0);
    if (eaten) {
        setTouch(eaten.get(), false);
    }
    const auto lose = [this, eaten] {
        if (eaten) {
            playStockCardLost(eaten);
        }
    };
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* effect = effectScene(kCycleEffect, timeline);
    // The fallback waits the same 0.5 s, so the card is lost at the same moment with or without
    // the picture.
    if (effect == nullptr) {
        helperNode(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                            engine::CallFunc::create(lose)));
        return;
    }
    const Vec2 from = cycleCard->getPosition() + Vec2(0, 50);
    const Vec2 d = target - from;
    addChild(effect, 100);
    effect->setPosition(from);
    effect->setScale(0.3f);
    // The angle from upright towards the stock: an offset of (100, 100) gives 45 degrees.
    effect->setRotation(std::atan2(d.x, d.y) * 180.0f / engine::kPi);
    if (timeline != nullptr) {
        timeline->gotoFrameAndPlay(0, true);
    }
    effect->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(0.5f, target),
                                                       engine::ScaleTo::create(0.5f, 1.0f)),
                                 engine::CallFunc::create(lose), engine::RemoveSelf::create()));
}

void LayerCardTable::playStockCardLost(const engine::RefPtr<NodeCard>& card) {
    playEffect("RoRestri_sta_church");
    playEffectNode(kStockLostEffect, card->getPosition(), kStockLostFrames, 100);
    // A stock the counter emptied offers more cards and the give-up, as a drawn-out one.
    if (stock.empty() && level >= 2) {
        showOutOfStockButtons(true);
    }
    card->stopAllActions();
    card->runAction(engine::Sequence::create(
        engine::JumpTo::create(1.5f, card->getPosition() + Vec2(0, -300), 250, 1),
        engine::CallFunc::create([this] {
            // The gap is closed only after the lost card has finished its 1.5 s fall. The places
            // come from the indices at that moment, so draws made meanwhile are taken into
            // account.
            for (std::size_t i = 0; i < stock.size(); ++i) {
                if (isSettledInStock(stock[i].get())) {
                    stock[i]->runAction(
                        engine::MoveTo::create(1.0f / 3, posBL(static_cast<int>(i))));
                }
            }
        }),
        engine::RemoveSelf::create()));
}

// Flies one flake to a card that has just been frozen. The record is already changed, but the ice
// shows only when the flake lands; input stays locked until then, so the card cannot be tapped
// while it still looks free.
void LayerCardTable::flyFlake(NodeCard* snowflake, NodeCard* frozen, int flake) {
    isForbid = true;
    const Vec2 start =
        snowflake != nullptr
            ? convertToNodeSpace(snowflake->convertToWorldSpace(kFlakeStarts[flake == 0 ? 0 : 1]))
            : frozen->getPosition();
    engine::RefPtr<NodeCard> card(frozen);
    // refresh builds the ice first, so that its timeline can be found and its opening frames
    // played.
    const auto land = [this, card] {
        playEffect("RoRestri_clo_fast");
        card->refresh();
        if (engine::ActionTimeline* ice = card->getOverlayTimeline(CardOverlay::Ice)) {
            ice->gotoFrameAndPlay(0, 25, false);
        }
        unlockInput();
    };
    const auto loop = [card] {
        if (engine::ActionTimeline* ice = card->getOverlayTimeline(CardOverlay::Ice)) {
            ice->gotoFrameAndPlay(25, 230, true);
        }
    };
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* effect = effectScene(kFlakeEffect, timeline);
    if (effect == nullptr) {
        // The flake needs 1.0 s of waiting and 0.8 s of flight, so the fallback lands after the
        // same 1.8 s. The loop starts 0.43 s later, just after the 25 opening frames, which take
        // 0.42 s.
        helperNode(engine::Sequence::create(
            engine::DelayTime::create(1.8f), engine::CallFunc::create(land),
            engine::DelayTime::create(0.43333f), engine::CallFunc::create(loop)));
        return;
    }
    addChild(effect, 100);
    effect->setPosition(start);
    effect->setVisible(false);
    if (timeline != nullptr) {
        timeline->gotoFrameAndPause(0);
    }
    // The callbacks run later, so they hold the timeline by reference and not as a bare pointer.
    engine::RefPtr<engine::ActionTimeline> flakeTimeline(timeline);
    effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::Show::create(),
        engine::CallFunc::create([flakeTimeline, flake] {
            if (flakeTimeline) {
                flakeTimeline->gotoFrameAndPlay(0, 60, false);
            }
            if (flake == 0) {
                playEffect("RoRestri_rea_cinema");
            }
        }),
        engine::Spawn::create(engine::JumpTo::create(0.8f, card->getPosition(), 200, 1),
                              engine::RotateBy::create(0.8f, 360)),
        engine::Hide::create(), engine::CallFunc::create(land), engine::DelayTime::create(0.43333f),
        engine::CallFunc::create(loop), engine::RemoveSelf::create()));
}

// Blows card j of n off the table after a cloud has cleared. The cards go 35 frames apart, the
// first at 0.58 s and the second at 1.17 s, each with its own ticket, so the desk waits until the
// last has freed what lay beneath it.
void LayerCardTable::blowOffCard(NodeCard* card, int j, int n) {
    card->setLocalZOrder(n + 100);
    setTouch(card, false);
    engine::RefPtr<NodeCard> keep(card);
    const int desk = dealtDesks_;
    const bool last = j == n - 1;
    const float start = 35.0f * static_cast<float>(j + 1) / 60.0f;
    // Off the table already; its removal ends when it has freed the cards under it.
    const TableRemovals::Ticket ticket = removals.begin();
    helperNode(engine::Sequence::create(
        engine::DelayTime::create(start), engine::CallFunc::create([this, keep, n] {
            playEffectNode(kCloudBlowEffect, keep->getPosition(), kCloudBlowFrames, n + 101);
            keep->setLocalZOrder(100);
            const Vec2 fall(keep->getPositionX(), -480);
            // Waiting, swaying and falling add up to 1.5 s, the same time after which the outer
            // steps free the cards beneath. The three turns cancel out, so the card falls upright.
            keep->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f), engine::RotateBy::create(0.125f, -15),
                engine::RotateBy::create(0.25f, 30), engine::RotateBy::create(0.125f, -15),
                engine::MoveTo::create(0.5f, fall), engine::RemoveSelf::create()));
        }),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([] { playEffect("RoRestri__uri"); }),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([this, keep, desk, last, ticket] {
            // Ids are unique within a desk only: once the next desk is dealt, the cards
            // this one lay on are gone and nothing is freed.
            if (!isDeskStill(desk)) {
                return;
            }
            uncoverCardsUnder(keep.get());
            if (last) {
                if (getParent() != nullptr) {
                    getParent()->stopAllActions();
                }
                stopBackgroundShake();
            }
            endRemoval(ticket);
        }),
        engine::DelayTime::create(0.5833f)));
}

// --- Hits on counters ---

void LayerCardTable::hitWithOpenCard(NodeCard* card, const char* sound, bool bomb,
                                     const std::function<void()>& step,
                                     const std::function<void()>& followUp) {
    if (card == nullptr || !isOnTable(card) || openPile.empty() || openPile.back()->busy) {
        return;
    }
    if (sound != nullptr) {
        playEffect(sound);
    }
    engine::RefPtr<NodeCard> top = openPile.back();
    top->setLocalZOrder(100);
    if (bomb) {
        card->setLocalZOrder(100);
    }
    openPile.pop_back();
    // The next card of the pile becomes the open one right away and can be used during the flight.
    if (!openPile.empty()) {
        openPile.back()->setVisible(true);
    }
    step();
    // The open card starts from its place on the pile, face up, whatever action it was still
    // running. For a bomb hit it is left as it is.
    if (!bomb) {
        top->stopAllActions();
        top->setPosition(posBR());
        top->show(ShowFaceUp);
    }
    // Aims at the place the card was dealt to, not where its node is now, so a shake in progress
    // does not shift the target.
    const Vec2 place(static_cast<float>(card->model.x), static_cast<float>(card->model.y));
    top->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(0.3f, place),
                                                       engine::RotateBy::create(0.3f, 180),
                                                       engine::ScaleTo::create(0.3f, 0.5f)),
                                 engine::CallFunc::create([this, followUp] {
                                     if (followUp) {
                                         followUp();
                                     }
                                     // The hit may have used the last open card. Drawing a new one
                                     // here keeps the table playable, and this draw ticks the
                                     // counters like one made by a tap.
                                     if (openPile.empty()) {
                                         drawFromStock(false);
                                     }
                                 }),
                                 engine::RemoveSelf::create()));
}

void LayerCardTable::hitCycleCard(NodeCard* card) {
    hitWithOpenCard(
        card, nullptr, false, [card] { card->playCycleHit(); }, nullptr);
}

void LayerCardTable::hitIce(NodeCard* card) {
    hitWithOpenCard(
        card, "RoRestri_dat_odr", false, [card] { card->removeIce(); }, nullptr);
}

void LayerCardTable::hitStone(NodeCard* card) {
    // The cast is fine because isPlainSuitNode has already checked the class.
    auto* plain = isPlainSuitNode(card) ? static_cast<NodeNormalCard*>(card) : nullptr;
    if (plain == nullptr) {
        return; // stone belongs to the plain card
    }
    hitWithOpenCard(
        card, "RoRestri_rai_decision", false, [plain] { plain->hitStone(); }, nullptr);
}

// Defuses a bomb card with the open card. Unlike the other hits it takes the target off the table:
// the step takes it at once, and when the open card arrives, the bomb jumps away and the cards
// beneath it are freed.
void LayerCardTable::hitBomb(NodeCard* card) {
    if (card == nullptr) {
        return;
    }
    if (!isPlainSuitNode(card)) {
        // A bomb belongs to the plain card; on another kind it is no obstacle.
        if (card->model.stoneHits < 1) {
            playCardToOpenPile(card);
        }
        return;
    }
    if (openPile.empty() || openPile.back()->busy) {
        return;
    }
    // The bomb card is defused at once: it ticks no more and takes no tap or rule, and the
    // cards under it are freed when the open card has reached it, while its desk is on the
    // table; the desk is checked then.
    engine::RefPtr<NodeCard> keep(card);
    const int desk = dealtDesks_;
    // Shared because the ticket is made in the first function and read in the second. Both are
    // stored as copies, so a plain captured ticket would still be the empty one when the second
    // runs.
    auto ticket = std::make_shared<TableRemovals::Ticket>();
    hitWithOpenCard(
        card, nullptr, true, [this, card, ticket] { *ticket = takeFromTable(card); },
        [this, keep, desk, ticket] {
            playEffect("RoRestri_ide_introspection");
            keep->runAction(
                engine::Sequence::create(engine::JumpTo::create(0.5f, Vec2(74, -347), 200, 1),
                                         engine::RemoveSelf::create()));
            // After a new deal the ids belong to other cards, so the old bomb must neither free
            // anything nor close a ticket on the new desk.
            if (!isDeskStill(desk)) {
                return;
            }
            releaseTaken(keep.get());
            endRemoval(*ticket);
        });
}
