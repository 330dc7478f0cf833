#include "cardgame/SceneGame.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerGameHud.h"
#include "cardgame/LayerGameRoot.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/NotificationCenter.h"
#include "lobby/SceneLobby.h"
#include "services/UiNameTable.h"
#include "ui/ItemAddFiveButton.h"
#include "ui/ItemGiveUpButton.h"
#include "ui/LayerNotice.h"
#include "ui/LayerSetting.h"

namespace {

constexpr const char* kShowCoinsStore = "show_coins_store";
constexpr const char* kGoToLevel = "go_to_level";
constexpr const char* kShowLose = "show_lose";
constexpr const char* kVideoWatched = "msg_video_watched";
constexpr const char* kTickKey = "SceneGame::onTick";
constexpr const char* kLosePopup = "LayerLose";
constexpr float kFadeSeconds = 0.6f;

// Video request types that pay stock cards here.
constexpr int kVideoFiveCards = 2;
constexpr int kVideoThreeCards = 3;

// The notice of a level that cannot be played: title, body and button rows.
constexpr int kNoLevelTitle = 618;
constexpr int kNoLevelBody = 619;
constexpr int kOkText = 3;

} // namespace

engine::Scene* SceneGame::createScene() {
    return engine::create<SceneGame>();
}

bool SceneGame::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    LayerSetting::playBackgroundMusic();
    root_ = LayerGameRoot::create();
    if (root_ != nullptr) {
        addChild(root_);
    } else {
        tellLevelMissing();
    }
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](engine::Ref*) { onShowCoinsStore(); }, kShowCoinsStore);
    centre->addObserver(
        this, [this](engine::Ref*) { onGoToLobby(); }, kGoToLevel);
    centre->addObserver(
        this, [this](engine::Ref*) { onShowLose(); }, kShowLose);
    centre->addObserver(
        this, [this](engine::Ref*) { onVideoWatched(); }, kVideoWatched);
    // The rewarded-video node joins the scene here with the rewarded-video request.
    schedule([this](float dt) { onTick(dt); }, 1.0f, kTickKey);
    return true;
}

SceneGame::~SceneGame() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kTickKey);
}

void SceneGame::tellLevelMissing() {
    // The level data has logged the file; the current level is left as it is.
    LayerNotice* notice = LayerNotice::create();
    if (notice != nullptr) {
        notice->init("RoRestri_beep_examination.csb", kNoLevelTitle, kNoLevelBody, kOkText, 2);
        addChild(notice, 10, kNoLevelNotice);
    }
}

void SceneGame::onShowCoinsStore() {
    if (LayerCardTable::isForbid) {
        return;
    }
    // The coin store (LayerStoreCoins at z 1, "LayerStoreCoins") opens here with the coin
    // store itself.
}

void SceneGame::onGoToLobby() {
    if (leaving_) {
        return;
    }
    engine::Scene* lobby = SceneLobby::createScene();
    if (lobby == nullptr) {
        return;
    }
    leaving_ = true;
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, lobby));
}

bool SceneGame::mayShowLose(bool winStarted, bool losePopupPresent) {
    return !winStarted && !losePopupPresent;
}

void SceneGame::onShowLose() {
    const LayerCardTable* table = root_ != nullptr ? root_->table : nullptr;
    const bool winning = table != nullptr && table->hasWinStarted();
    if (leaving_ || !mayShowLose(winning, getChildByName(kLosePopup) != nullptr)) {
        return;
    }
    // The level-lost popup (LayerLose at z 0 under kLosePopup) is added here with the lose
    // popups.
}

void SceneGame::onVideoWatched() {
    // The request type comes with the rewarded-video request (NodeRewardedVideo::type).
}

void SceneGame::rewardVideo(int requestType) {
    int cards = 0;
    if (requestType == kVideoThreeCards) {
        cards = 3;
    } else if (requestType == kVideoFiveCards) {
        cards = 5;
    }
    if (cards == 0 || root_ == nullptr || root_->table == nullptr) {
        return;
    }
    LayerGameHud* hud = root_->hud;
    // The offer may have closed by itself while the video played: the cards are owed anyway.
    if (hud != nullptr) {
        if (engine::Node* offer =
                hud->getChildByName(resourceName(LayerGameHud::kExtraCardsOfferEntry))) {
            offer->removeFromParent();
        }
    }
    root_->table->addStockCards(cards, 0);
    if (hud != nullptr) {
        if (hud->giveUpButton != nullptr) {
            hud->giveUpButton->hide();
        }
        if (hud->addFiveButton != nullptr) {
            hud->addFiveButton->hide();
        }
    }
}

void SceneGame::onTick(float /*dt*/) {
    creditBoughtCoins();
    if (root_ == nullptr && !leaving_ && getChildByName(kNoLevelNotice) == nullptr) {
        SceneLobby::fromType = FromLevelLeft;
        onGoToLobby();
    }
}

void SceneGame::creditBoughtCoins() {
    // Coin packs 1 to 6 (LayerStoreCoins::isBought, markBought, coinsCount) are credited
    // here, one a second, with the coin store.
}
