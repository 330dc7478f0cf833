#pragma once

#include "cardgame/NodeCard.h"

// The cloud card: its counter (the record's `cloud`) falls by one on each move while it is
// free; at 0 it blows cards off the table (the play layer's part). A cloud layer (scene
// 2701, named "top") drifts over the card, and the counter shows in the panel's number.
class NodeCloudCard : public NodeCard {
public:
    static constexpr int kFaceEntry = 2695;
    static constexpr int kType = 26;
    static constexpr int kCloudLayerEntry = 2701;

    static NodeCloudCard* create();

    void setCardData(const CardData& data) override;
    void turnFaceUp() override;
    void buildFace() override;
    // No sandglass on a cloud (its counter is set to 0), the counters, then the cloud's
    // number.
    void refresh() override;

    // One step of the counter; nothing below 1. At 0 the cloud layer goes and the face
    // plays its clearing (frames 55–255).
    void tickCloud();
    // The show of a step the counter rules have made.
    void showCloudTick(bool cleared) override;

    engine::Node* getCloudLayer() const { return cloudLayer_.get(); }
    engine::Node* getNumber() const { return number_; }

private:
    engine::RefPtr<engine::Node> cloudLayer_;
    engine::Node* number_ = nullptr;
};
