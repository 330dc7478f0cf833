/*
 * Runs the popup of a won level, from paying the reward to leaving for the lobby. init loads the
 * scene and banner, finds the widgets and stores the win time. refresh is a separate call: it
 * reports the win, pays the level reward, fills the labels, places the event panels and starts the
 * star reveal. It belongs once per win, since it adds coins and tickets, and before
 * continueToLobby, which raises the level that refresh reads. The total it leaves in total_ is
 * used later by the coin bonus.
 */
#include "cardgame/LayerLevelComplete.h"

#include "app/JavaBridge.h"
#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerGameHud.h"
#include "cardgame/LevelData.h"
#include "economy/ItemCoinCounter.h"
#include "economy/ItemInventory.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/carrace/LayerCarRace.h"
#include "events/dreamdash/LayerDreamDash.h"
#include "events/dreamdash/LayerDreamDashWinTickets.h"
#include "events/jigsaw/LayerJigsaw.h"
#include "events/jigsaw/LayerJigsawWinTickets.h"
#include "events/journey/LayerAsiaJourney.h"
#include "events/journey/LayerAsiaJourneyWinTickets.h"
#include "events/monopoly/LayerMonopoly.h"
#include "events/monopoly/LayerMonopolyWinTickets.h"
#include "events/shelltower/LayerShellTower.h"
#include "events/shelltower/LayerShellWinTickets.h"
#include "lobby/SceneLobby.h"
#include "minigames/jackpot/LayerJackpotBoard.h"
#include "minigames/jackpot/LayerJackpotWinTickets.h"
#include "minigames/merge/LayerMergeEvent.h"
#include "minigames/merge/LayerMergeWinTickets.h"
#include "minigames/pairs/LayerMagicPairEvent.h"
#include "minigames/pairs/LayerMagicPairWinTickets.h"
#include "minigames/runner/LayerMonkeyRunEvent.h"
#include "minigames/runner/LayerMonkeyRunWinTickets.h"
#include "offers/magicalsale/LayerMagicalSale.h"
#include "offers/treasureexpress/LayerTreasureExpress.h"
#include "offers/treasureexpress/LayerTreasureExpressWinTickets.h"
#include "offers/wishwheel/LayerWishWheel.h"
#include "offers/wishwheel/LayerWishWheelWinTickets.h"
#include "services/GameClock.h"
#include "services/Layout.h"
#include "services/Localization.h"
#include "services/Settings.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/ButtonFeedback.h"
#include "ui/ItemStarBar.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Holds the time of the win before this one: init loads the stored value and only then overwrites
// the setting.
int LayerLevelComplete::lastWinTime = 0;
// Kept in memory only, so it starts at 0 with each run of the app; its parity decides about
// interstitials on low levels.
int LayerLevelComplete::continueCount = 0;

namespace {

// UI-name entries of the popup's scenes.
constexpr int kBackdropEntry = 1;
constexpr int kBannerPanelEntry = 3;
constexpr int kPanelEntry = 4;
constexpr int kContinueZeroEntry = 5;
constexpr int kStreakCoinsEntry = 34;
constexpr int kBoardEntry = 63;
constexpr int kRibbonEntry = 278;
constexpr int kStarEntry = 440;
constexpr int kContinueOneEntry = 2173;
// Paired by index with kCaptionTexts: entry 2175 gets text 79, and so on. Both arrays need the
// three elements that findWidgets loops over.
constexpr int kCaptionEntries[] = {2175, 2176, 2177};
constexpr int kCaptionTexts[] = {79, 80, 81};
constexpr int kContinueText = 82;
constexpr int kTotalCoinsEntry = 2178;
constexpr int kLevelRewardEntry = 2180;
constexpr int kPerkBadgeEntry = 2182;
// Only the base of a name: findWidgets appends 1, 2 or 3 to reach a slot.
constexpr int kStarSlotEntry = 2183;
constexpr const char* kTextChild = "Text";

// The event panels, named by these entries, in the order they are checked.
constexpr int kShellPanelEntry = 2187;
constexpr int kJackpotPanelEntry = 2188;
constexpr int kMonopolyPanelEntry = 2189;
constexpr int kMergePanelEntry = 2190;
constexpr int kMagicPairPanelEntry = 2191;
constexpr int kMonkeyRunPanelEntry = 2192;
constexpr int kDreamDashPanelEntry = 2193;
constexpr int kWishWheelPanelEntry = 2194;
constexpr int kTreasureExpressPanelEntry = 2195;
constexpr int kJigsawPanelEntry = 2196;
constexpr int kJourneyPanelEntry = 2197;

// GameItem kinds read here.
constexpr int kCoinBonusItem = 15;
constexpr int kCoinPerkItem = 30;

constexpr float kWideShift = 80;
constexpr engine::Color4B kBackdropColor(0, 0, 0, 150);
constexpr float kRevealWait = 2.0833333f;
constexpr float kStarStep = 0.5f;
constexpr float kPanelLightWait = 0.78333336f;
// Both level limits are exclusive: level 499 is the last one with win statistics, and level 19 the
// last with the test group report.
constexpr int kAnalyticsLevels = 500;
constexpr int kAbReportLevels = 20;

// Accepts nullptr, so a failed lookup can be passed straight in and simply yields no label.
engine::ui::Text* textChild(engine::Node* parent) {
    return parent != nullptr ? parent->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
}

void setNumber(engine::ui::Text* label, int n) {
    if (label != nullptr) {
        label->setString(std::to_string(n));
    }
}

// "%03d@%d" of the level and a measure.
std::string levelValue(int level, int measure) {
    // Two 32-bit numbers with signs, the separator and the end mark need at most 24 characters, so
    // nothing is cut. Level 7 with measure 3 gives "007@3"; the zeros keep levels below 1000 at
    // equal width.
    char value[32];
    std::snprintf(value, sizeof value, "%03d@%d", level, measure);
    return value;
}

float wideX(float x) {
    return isWideScreen() ? x + kWideShift : x;
}

} // namespace

LayerLevelComplete* LayerLevelComplete::create() {
    return engine::create<LayerLevelComplete>();
}

bool LayerLevelComplete::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::ActionTimeline* timeline = nullptr;
    root_ = engine::CSLoader::createNode(resourceName(kSceneEntry), timeline);
    if (root_ != nullptr) {
        root_->setPositionX(isWideScreen() ? kWideShift : 0);
        addChild(root_);
        // The dark layer takes the backdrop's content size and goes in at z -1, so it lies behind
        // the backdrop's other children at z 0 or above.
        if (engine::Node* backdrop = childByEntry(root_, kBackdropEntry)) {
            const engine::Size size = backdrop->getContentSize();
            backdrop->addChild(engine::LayerColor::create(kBackdropColor, size.width, size.height),
                               -1);
        }
        if (timeline != nullptr) {
            root_->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 150, false);
        }
        // The banner is added below at the default z 0, so z 1 keeps the ribbon in front of it.
        if (engine::Node* ribbon = childByEntry(root_, kRibbonEntry)) {
            ribbon->setLocalZOrder(1);
        }
        engine::ActionTimeline* bannerTimeline = nullptr;
        banner_ = engine::CSLoader::createNode(resourceName(kBannerEntry), bannerTimeline);
        if (banner_ != nullptr) {
            root_->addChild(banner_);
            if (bannerTimeline != nullptr) {
                // Kept in a member because the banner waits on frame 0 until startReveal plays it.
                bannerTimeline_ = bannerTimeline;
                banner_->runAction(bannerTimeline);
                bannerTimeline->gotoFrameAndPause(0);
            }
            findWidgets(banner_);
        }
    }
    // Also covers a missing scene, banner or panel, since both buttons are then nullptr. The delay
    // adds up to 2.08 + 3 x 0.5 + 1, about 4.58 seconds, which leaves time for a three-star
    // reveal.
    if (continueZero_ == nullptr && continueOne_ == nullptr) {
        // Without a button the player could not leave the won level: continue by itself.
        engine::Log::warning("LayerLevelComplete: no continue button in its scene; the popup "
                             "continues by itself");
        runAction(
            engine::Sequence::create(engine::DelayTime::create(kRevealWait + 3 * kStarStep + 1.0f),
                                     engine::CallFunc::create([this] { continueToLobby(); })));
    }

    // Must come before the stars are read, both here and later in refresh.
    ItemStarBar::updateStars();
    if (ItemStarBar::stars() == 3 && panel_ != nullptr) {
        if (auto* light = engine::SkeletonAnimation::createWithFile(
                "sha_and/sha_soon/star_win_light.skel", "sha_and/sha_soon/star_win_light.atlas",
                1.0f)) {
            light->setAnimation(0, "animation", true);
            light->setPosition(92, 364);
            panel_->addChild(light, 0, "light");
        }
    }

    // The hand-offs of a win that do not wait for the popup to fill itself. The level
    // chest (ItemLevelChestIcon::addLevels 1), the monthly pass
    // (LayerMonthlyPass::addWonLevel) and the tournament (LayerTournament::addUserStars)
    // come here, in that order, with the lobby's features.
    lastWinTime = getIntSetting("last_win_time", 0);
    // Has to follow the read above; the other way round, secondsSinceLastWin would measure from
    // this win instead of the previous one.
    setIntSetting("last_win_time", nowSeconds());
    return true;
}

void LayerLevelComplete::findWidgets(engine::Node* banner) {
    panel_ = childByEntry(childByEntry(banner, kBannerPanelEntry), kPanelEntry);
    // Everything below is searched inside the panel. Returning here leaves the labels, stars and
    // buttons nullptr, and init then falls back to continuing by itself.
    if (panel_ == nullptr) {
        engine::Log::warning("LayerLevelComplete: the banner has no panel");
        return;
    }
    const auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) {
        onButtonTouch(sender, type);
    };
    continueZero_ = dynamic_cast<engine::ui::Button*>(childByEntry(panel_, kContinueZeroEntry));
    continueOne_ = dynamic_cast<engine::ui::Button*>(childByEntry(panel_, kContinueOneEntry));
    int tag = 0;
    for (engine::ui::Button* button : {continueZero_, continueOne_}) {
        if (button != nullptr) {
            button->setTag(tag);
            button->addTouchEventListener(handler);
        }
        // Counts outside the null check, so the second button has tag 1 even when the first is
        // missing.
        ++tag;
    }
    if (continueOne_ != nullptr) {
        if (engine::ui::Text* text = textChild(continueOne_)) {
            setLocalizedText(text, kContinueText);
        }
    }
    engine::Node* board = childByEntry(panel_, kBoardEntry);
    for (int i = 0; i < 3; ++i) {
        if (auto* caption =
                dynamic_cast<engine::ui::Text*>(findByEntry(board, kCaptionEntries[i]))) {
            setLocalizedText(caption, kCaptionTexts[i]);
        }
    }
    totalCoinsLabel_ = dynamic_cast<engine::ui::Text*>(findByEntry(board, kTotalCoinsEntry));
    streakCoinsLabel_ = textChild(findByEntry(board, kStreakCoinsEntry));
    engine::Node* reward = findByEntry(board, kLevelRewardEntry);
    levelRewardLabel_ = textChild(reward);
    perkBadge_ = childByEntry(reward, kPerkBadgeEntry);
    for (int i = 0; i < 3; ++i) {
        // Slots are named from 1 but stored from 0: the slot ending in 1 supplies stars_[0]. Each
        // star found is hidden until revealStar drops it in.
        engine::Node* slot =
            panel_->getChildByName(resourceName(kStarSlotEntry) + std::to_string(i + 1));
        stars_[static_cast<std::size_t>(i)] = childByEntry(slot, kStarEntry);
        if (stars_[static_cast<std::size_t>(i)] != nullptr) {
            stars_[static_cast<std::size_t>(i)]->setVisible(false);
        }
    }
}

// Integer division makes the base grow in steps of 10 every 95 levels: level 94 gives 100, level
// 95 gives 110 and level 190 gives 120. A perk of 0 or less leaves the base unchanged; otherwise
// it counts as a percentage on top and the fraction is cut off, so perk 50 on level 95 gives 165.
int LayerLevelComplete::levelReward(int level, int perk) {
    int reward = (level / 95) * 10 + 100;
    if (perk > 0) {
        // Single precision, one step at a time: perk 5 on level 1 gives 104 where a double gives
        // 105.
        float factor = static_cast<float>(perk) / 100.0f;
        factor = factor + 1.0f;
        const float scaled = factor * static_cast<float>(reward);
        reward = static_cast<int>(scaled);
    }
    return reward;
}

// Takes the level after the win, so winning level 49 already passes 50 and asks each time. Below
// that it asks on every second continue, starting with count 0.
bool LayerLevelComplete::asksInterstitial(int newLevel, int continues) {
    return newLevel > 49 || continues % 2 == 0;
}

// Row 0 stands at y 655 and each further row 110 lower, so row 2 is at 435. animateEventPanel uses
// the same row formula; the two must change together.
engine::Vec2 LayerLevelComplete::panelPosition(int k, bool wide) {
    return {wide ? 732.0f : 652.0f, 655.0f - 110.0f * static_cast<float>(k)};
}

// Without a stored earlier win the value is 0, and the guard returns 0 instead of the whole clock
// value.
int LayerLevelComplete::secondsSinceLastWin() {
    return lastWinTime < 1 ? 0 : nowSeconds() - lastWinTime;
}

void LayerLevelComplete::refresh() {
    const int level = LevelData::level();
    const int stars = ItemStarBar::stars();

    // Read once, so that the badge and the reward agree on the same perk count.
    const int perk = ItemInventory::count(kCoinPerkItem);
    if (perkBadge_ != nullptr) {
        perkBadge_->setVisible(perk > 0);
    }
    const int reward = levelReward(level, perk);

    if (level < kAnalyticsLevels) {
        // Groups the event names by blocks of 50 levels: winning level 123 with three stars logs
        // "win_stars2" with the value "123@3".
        const std::string suffix = std::to_string(level / 50);
        // Matched by index with names below, so both lists must keep the same order and length.
        // The score is counted in whole thousands and the playing time in whole ten-minute blocks:
        // 1500 seconds give 2.
        const int measures[] = {
            ItemStarBar::leftCardsCount,
            stars,
            ItemStarBar::score / 1000,
            getIntSetting("level_play_times", 0),
            (nowSeconds() - LayerCardTable::startTime) / 600,
        };
        const char* names[] = {"win_left_blcards", "win_stars", "win_score", "win_play_times",
                               "win_play_how_long"};
        for (int i = 0; i < 5; ++i) {
            logEvent((names[i] + suffix).c_str(), levelValue(level, measures[i]).c_str());
        }
    }
    // Cleared only after the statistics have read it, and also on levels that report nothing, so
    // the next level counts from 0.
    setIntSetting("level_play_times", 0);
    if (level < kAbReportLevels) {
        const int group = getIntSetting("a_test_card", 0);
        // Only groups 1 and 2 are reported; level 7 in group 2 sends "7@2r".
        if (group == 2 || group == 1) {
            const std::string value = std::to_string(level) + (group == 2 ? "@2r" : "@1r");
            logEvent("a_test_card", value.c_str());
        }
    }

    const int streakCoins = LayerCardTable::streakCoinsCount;
    // The total includes the streak coins for display, but only the reward is added to the coins
    // below. With reward 110 and 20 streak coins the labels show 110, 20 and 130, while this
    // method pays 110.
    total_ = reward + streakCoins;
    setNumber(streakCoinsLabel_, streakCoins);
    setNumber(levelRewardLabel_, reward);
    setNumber(totalCoinsLabel_, total_);

    // The villa's stars (LayerVilla::setStarCount with starCount + stars) come here with
    // the villa.
    ItemCoinCounter::addCoins(reward);
    playEffect("RoRestri_bad_module");
    showEventPanels(stars);
    // Comes after total_ is set, because the first star may start the coin bonus that pays out
    // that amount.
    startReveal(stars);
}

// Builds one sequence on the popup, so the steps cannot overtake each other. After 2.08 seconds
// the banner plays, and the stars follow at about 2.58, 3.08 and 3.58 seconds. With no stars only
// the wait and the banner remain.
void LayerLevelComplete::startReveal(int stars) {
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(kRevealWait));
    steps.push_back(engine::CallFunc::create([this] {
        if (bannerTimeline_) {
            bannerTimeline_->gotoFrameAndPlay(0, 35, false);
        }
    }));
    for (int i = 0; i < 3 && i < stars; ++i) {
        steps.push_back(engine::DelayTime::create(kStarStep));
        // i is captured by value because the loop is long over when the callback runs.
        steps.push_back(engine::CallFunc::create([this, i] { revealStar(i); }));
    }
    runAction(engine::Sequence::create(steps));
}

void LayerLevelComplete::revealStar(int i) {
    // The bonus hangs on the first star so that it plays once per reveal. It is checked before the
    // node lookup, so a missing star node does not cancel it.
    if (i == 0 && ItemInventory::timedSecondsLeft(kCoinBonusItem) > 0) {
        playCoinBonus();
    }
    engine::Node* star = stars_[static_cast<std::size_t>(i)];
    if (star == nullptr) {
        return;
    }
    // The star starts 250 above its editor position, and the MoveBy of -250 brings it back exactly
    // there. Both distances must stay equal, or the star would miss its slot. In the same 0.4
    // seconds it shrinks from scale 5, turns upright and becomes opaque.
    const engine::Vec2 place = star->getPosition();
    star->setPosition(place.x, place.y + 250);
    star->setVisible(true);
    star->setScale(5);
    star->setOpacity(60);
    star->setRotation(90);
    star->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::Spawn::create(
            engine::ScaleTo::create(0.4f, 1.0f), engine::RotateTo::create(0.4f, 0),
            engine::MoveBy::create(0.4f, engine::Vec2(0, -250)),
            engine::FadeTo::create(0.4f, 255))),
        engine::CallFunc::create([this, star] {
            // Runs as part of the star's own action, so the captured star still exists here. The
            // bursts are its children, placed in its own space, and remove themselves when
            // finished.
            playEffect("RoRestri_by_grey");
            const struct {
                const char* file;
                float seconds;
            } bursts[] = {{"wait/RoRestri_fai_by.plist", 0.5f},
                          {"wait/RoRestri_cur_different.plist", 3.0f}};
            for (const auto& burst : bursts) {
                engine::ParticleSystem* particles = engine::ParticleSystem::create(burst.file);
                particles->setDuration(burst.seconds);
                particles->setAutoRemoveOnFinish(true);
                particles->setPosition(63, 62);
                star->addChild(particles);
            }
            if (panel_ == nullptr) {
                return;
            }
            // The shake is made of relative moves, so the panel is first stopped and put back to
            // its fixed place and scale. Otherwise an interrupted shake would leave an offset that
            // grows with each star.
            panel_->stopAllActions();
            panel_->setPosition(0, 159);
            panel_->setScale(1);
            // All three parts last 0.2 seconds and end where they began: the jump has no net
            // distance, the sideways moves cancel out and the scale returns to 1.
            panel_->runAction(engine::Spawn::create(
                engine::JumpBy::create(0.2f, engine::Vec2(0, 0), 20, 1),
                engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(-10, 0)),
                                         engine::MoveBy::create(0.1f, engine::Vec2(10, 0))),
                engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.98f, 1.02f),
                                         engine::ScaleTo::create(0.1f, 1.0f, 1.0f))));
        })));
}

void LayerLevelComplete::playCoinBonus() {
    const engine::Vec2 centre(wideX(640), 360);
    engine::ActionTimeline* timeline = nullptr;
    if (engine::Node* bonus =
            engine::CSLoader::createNode(resourceName(kCoinBonusEntry), timeline)) {
        bonus->setPosition(centre);
        bonus->setScale(1);
        addChild(bonus, 11);
        if (timeline != nullptr) {
            bonus->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 110, false);
        }
    }
    // total_ itself stays as it is: the label shows the doubled sum, while the flight below
    // carries only the extra half. A total of 130 shows 260 and sends 130 coins.
    const int doubled = total_ * 2;
    if (totalCoinsLabel_ != nullptr) {
        engine::ui::Text* label = totalCoinsLabel_;
        // The action belongs to the label, so the captured pointer is valid when the text changes,
        // at the peak of the 0.3 second swell.
        label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f),
                                                  engine::CallFunc::create([label, doubled] {
                                                      label->setString(std::to_string(doubled));
                                                  }),
                                                  engine::ScaleTo::create(0.3f, 1.0f)));
    }
    // The flight credits the coins as they land: leaving before that gives up the bonus.
    if (engine::Node* parent = getParent()) {
        ItemCoinCounter::flyCoins(parent, centre, coinTarget(parent), total_);
    }
}

engine::Vec2 LayerLevelComplete::coinTarget(engine::Node* parent) const {
    // The game HUD's coin counter, 84 to the left, in the parent's space.
    engine::Node* counter = nullptr;
    // Each link may be missing; the target then falls back to ItemCoinCounter::endPos.
    if (table_ != nullptr && table_->hud != nullptr && table_->hud->coinCounter != nullptr) {
        counter = table_->hud->coinCounter->getEditorNode();
    }
    const engine::Vec2 world =
        counter != nullptr
            ? counter->convertToWorldSpaceAR(engine::Vec2(ItemCoinCounter::kTargetOffsetX, 0))
            : ItemCoinCounter::endPos;
    // Both possible sources are treated as world coordinates, so one conversion serves both.
    return parent->convertToNodeSpace(world);
}

void LayerLevelComplete::showEventPanels(int stars) {
    // Rows are counted afresh on each call. Only panels really placed take a row, so running
    // events close up without gaps, in the order below.
    panels_ = 0;
    // Each event in this fixed order; an old panel of its name goes first.
    auto begin = [this](int entry) {
        // Called for each panel entry even when its event is over, so a panel left from an earlier
        // call does not stay behind.
        if (engine::Node* old = getChildByName(resourceName(entry))) {
            old->removeFromParent();
        }
    };
    auto running = [](int secondsLeft) { return secondsLeft >= 1; };

    begin(kShellPanelEntry);
    // At the ticket limit the win brings neither a ticket nor a panel. Otherwise the ticket is
    // added first, so the count already includes it when the panel is created.
    if (running(LayerShellTower::secondsLeft()) &&
        LayerShellTower::tickets() < LayerShellTower::kMaxTickets) {
        LayerShellTower::addTickets(1);
        placePanel(LayerShellWinTickets::create(), kShellPanelEntry);
    }
    begin(kJackpotPanelEntry);
    if (running(LayerJackpotBoard::secondsLeft())) {
        LayerJackpotBoard::addTickets(1);
        LayerJackpotWinTickets* panel = LayerJackpotWinTickets::create();
        // Read before placePanel raises the counter, so k is this panel's own row, which the
        // conversion delay depends on.
        const int k = panels_;
        placePanel(panel, kJackpotPanelEntry);
        if (panel != nullptr) {
            // Five tickets turn into a free drop once the panel's bar has filled.
            engine::RefPtr<LayerJackpotWinTickets> keep(panel);
            // The delay runs on the popup while keep holds the panel, so the callback can use it
            // even if it has been removed. If the popup goes first, the tickets stay, and the
            // check for at least the needed number can convert them after a later win.
            runAction(engine::Sequence::create(
                engine::DelayTime::create(LayerJackpotWinTickets::conversionDelay(k)),
                engine::CallFunc::create([keep] {
                    if (LayerJackpotBoard::tickets() >= LayerJackpotBoard::kTicketsPerDrop) {
                        LayerJackpotBoard::addFreeDrops(1);
                        // The panel is updated while the tickets are still there; only then does
                        // subtracting the count from itself bring it to 0. One drop is given
                        // however many tickets there were.
                        keep->update(0);
                        LayerJackpotBoard::addTickets(-LayerJackpotBoard::tickets());
                    }
                })));
        }
    }
    begin(kMonopolyPanelEntry);
    if (running(LayerMonopoly::secondsLeft())) {
        placePanel(LayerMonopolyWinTickets::create(), kMonopolyPanelEntry);
    }
    // The merge event's seconds left may start a new merge run: it is asked all the same.
    begin(kMergePanelEntry);
    if (running(LayerMergeEvent::secondsLeft())) {
        placePanel(LayerMergeWinTickets::create(), kMergePanelEntry);
    }
    begin(kMagicPairPanelEntry);
    if (running(LayerMagicPairEvent::secondsLeft())) {
        placePanel(LayerMagicPairWinTickets::create(), kMagicPairPanelEntry);
    }
    begin(kMonkeyRunPanelEntry);
    if (running(LayerMonkeyRunEvent::secondsLeft())) {
        placePanel(LayerMonkeyRunWinTickets::create(), kMonkeyRunPanelEntry);
    }
    begin(kDreamDashPanelEntry);
    if (running(LayerDreamDash::secondsLeft())) {
        // Handed over through a static before create, so the panel can already use it while it is
        // being built.
        LayerDreamDashWinTickets::starsWon = stars;
        placePanel(LayerDreamDashWinTickets::create(), kDreamDashPanelEntry);
    }
    begin(kWishWheelPanelEntry);
    if (running(LayerWishWheel::secondsLeft())) {
        placePanel(LayerWishWheelWinTickets::create(), kWishWheelPanelEntry);
    }
    begin(kTreasureExpressPanelEntry);
    if (running(LayerTreasureExpress::secondsLeft())) {
        placePanel(LayerTreasureExpressWinTickets::create(), kTreasureExpressPanelEntry);
    }
    begin(kJigsawPanelEntry);
    if (running(LayerJigsaw::secondsLeft())) {
        placePanel(LayerJigsawWinTickets::create(), kJigsawPanelEntry);
    }
    begin(kJourneyPanelEntry);
    if (running(LayerAsiaJourney::secondsLeft())) {
        placePanel(LayerAsiaJourneyWinTickets::create(), kJourneyPanelEntry);
    }
    // This event and the car race have no panel here: the sale collects the stars of the win, and
    // the race moves the player on once per win, whatever the stars.
    if (running(LayerMagicalSale::secondsLeft())) {
        LayerMagicalSale::setPendingStars(LayerMagicalSale::pendingStars() + stars);
    }
    if (running(LayerCarRace::secondsLeft())) {
        LayerCarRace::advancePlayer();
    }
}

void LayerLevelComplete::placePanel(engine::Node* panel, int entry) {
    // A panel that could not be created takes no row, so the next one moves up into its place.
    if (panel == nullptr) {
        return;
    }
    const int k = panels_++;
    panel->setPosition(panelPosition(k, isWideScreen()));
    // The name is the one that showEventPanels later searches for to remove an old panel. At z 10
    // the panel stays below the lights and the coin bonus at z 11.
    addChild(panel, 10, resourceName(entry));
    animateEventPanel(k);
}

void LayerLevelComplete::animateEventPanel(int k) {
    const float x = isWideScreen() ? 544.0f : 465.0f;
    const float y = 655.0f - 110.0f * static_cast<float>(k);
    // An invisible helper that only carries the delay and then removes itself. Each row starts 0.2
    // seconds after the one above: row 2 waits 0.4 + 0.78, about 1.18 seconds.
    engine::Node* carrier = engine::Node::create();
    carrier->setVisible(false);
    addChild(carrier);
    carrier->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(k) * 0.2f + kPanelLightWait),
        engine::CallFunc::create([this, x, y] {
            engine::ParticleSystem* light =
                engine::ParticleSystem::create("wait/RoRestri_sma_puntuation.plist");
            // The light must glow for its whole flight, so it has no end of its own; the
            // RemoveSelf after the move is what ends it.
            light->setDuration(engine::ParticleSystem::kDurationInfinity);
            light->setPosition(x - 250, y - 250);
            // Added to the popup and not to the carrier, which is invisible and removes itself
            // right after this callback.
            addChild(light, 11);
            light->runAction(engine::Sequence::create(
                engine::MoveTo::create(0.7f, engine::Vec2(x, y)),
                engine::CallFunc::create([this, x, y] {
                    engine::ActionTimeline* timeline = nullptr;
                    engine::Node* flash =
                        engine::CSLoader::createNode(resourceName(kPanelFlashEntry), timeline);
                    if (flash == nullptr) {
                        // Leaves only this callback: the sequence goes on, so the light is still
                        // removed when there is no flash.
                        return;
                    }
                    flash->setPosition(x, y);
                    addChild(flash, 11);
                    if (timeline != nullptr) {
                        flash->runAction(timeline);
                        timeline->gotoFrameAndPlay(0, 45, false);
                    }
                    // 0.75 seconds equals 45 frames at 60 frames per second, the length of the
                    // flash played above.
                    flash->runAction(engine::Sequence::create(engine::DelayTime::create(0.75f),
                                                              engine::RemoveSelf::create()));
                }),
                engine::RemoveSelf::create()));
        }),
        engine::RemoveSelf::create()));
}

void LayerLevelComplete::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Goes on only for the touch phase that applyButtonFeedback accepts. The sender is not
    // examined further, as both buttons do the same.
    if (!applyButtonFeedback(sender, type)) {
        return;
    }
    continueToLobby();
}

void LayerLevelComplete::continueToLobby() {
    // Both buttons lead here: a second press would skip a level and replace the scene again.
    if (continued_) {
        return;
    }
    // Set before anything else happens, so the timed fallback and both buttons together can raise
    // the level only once.
    continued_ = true;
    for (engine::ui::Button* button : {continueZero_, continueOne_}) {
        if (button != nullptr) {
            button->setEnabled(false);
        }
    }
    playEffect("RoRestri_dif_spoon");
    // The level is raised first because asksInterstitial expects the new one.
    LevelData::setLevel(LevelData::level() + 1);
    if (asksInterstitial(LevelData::level(), continueCount)) {
        sendJavaMessage(HostMessage::kInterstitial);
    }
    // Counted after the question, so the first continue of a run passes 0 and asks even on a low
    // level.
    ++continueCount;
    // Must be set before the notification, whose observers may read it while the call is still
    // running.
    SceneLobby::fromType = FromLevelWon;
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
}
