#pragma once

#include "engine/actions/PercentTarget.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// A node with a percentage, standing in for a loading bar.
class PercentNode : public Node, public PercentTarget {
public:
    static PercentNode* create() { return engine::create<PercentNode>(); }
    float getPercent() const override { return percent_; }
    void setPercent(float percent) override { percent_ = percent; }

private:
    float percent_ = 0;
};

// A running scene one frame old, frame stepping, and the warnings and errors logged.
class ActionFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Log::setSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) {
                logged_.push_back(line);
            }
        });
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        frames(1);
    }

    void TearDown() override {
        Log::setSink(nullptr);
        Director::destroyInstance();
        // Objects made outside a frame wait in the pool; free them so that leak checks see
        // only real leaks.
        AutoreleasePool::instance().drain();
        AutoreleasePool::instance().drain();
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            Director::getInstance()->mainLoop(dt);
        }
    }

    template <class T> T* add(T* node) {
        scene_->addChild(node);
        return node;
    }
    Node* addNode() { return add(Node::create()); }

    // The number of the frame running now (or last run), so callbacks can note when they
    // fired.
    int frame() const { return frame_; }

    Scene* scene_ = nullptr;
    std::vector<std::string> logged_;

private:
    int frame_ = 0;
};

} // namespace engine::testing
