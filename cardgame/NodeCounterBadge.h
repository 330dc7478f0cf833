#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"

// The small number badge of a card's stone counter: the moves left while the counter runs
// (number shown), then the hits left on the stone as one of two icons.
class NodeCounterBadge : public engine::Node {
public:
    static constexpr int kSceneEntry = 939;
    static constexpr int kNumberGroupEntry = 44;
    static constexpr int kIconGroupEntry = 942;
    static constexpr int kOneHitIconEntry = 943;
    static constexpr int kTwoHitsIconEntry = 944;
    static constexpr int kNumberEntry = 334;
    // The badge of a card that has turned to stone rests at this frame.
    static constexpr int kStoneFrame = 300;

    static NodeCounterBadge* create();
    // Loads the scene, loops frames 0 to 244 and finds its groups; false without a scene.
    bool init() override;

    // n >= 1: the number n; else the icon of `state` hits left (1 or 2), none for others.
    void refresh(int n, int state);
    // The badge's timeline, nullptr when its scene has none.
    engine::ActionTimeline* getTimeline() const { return timeline_.get(); }
    engine::Node* getNumberGroup() const { return numberGroup_; }
    engine::Node* getIconGroup() const { return iconGroup_; }
    engine::Node* getOneHitIcon() const { return oneHit_; }
    engine::Node* getTwoHitsIcon() const { return twoHits_; }
    engine::Node* getNumber() const { return number_; }

private:
    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::Node* numberGroup_ = nullptr;
    engine::Node* iconGroup_ = nullptr;
    engine::Node* oneHit_ = nullptr;
    engine::Node* twoHits_ = nullptr;
    engine::Node* number_ = nullptr;
};
