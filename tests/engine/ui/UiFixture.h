#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// A running scene, frame stepping at 1/60 s, and touches injected in design points.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        frames(1);
    }
    void TearDown() override {
        AutoreleasePool::instance().drain();
        Director::destroyInstance();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    void down(Vec2 p, int id = 0) { dispatcher()->dispatchTouchBegan(id, p); }
    void move(Vec2 p, int id = 0) { dispatcher()->dispatchTouchMoved(id, p); }
    void up(Vec2 p, int id = 0) { dispatcher()->dispatchTouchEnded(id, p); }
    void tap(Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
    }

    // Records "name:Began", "name:Moved", "name:Ended", "name:Canceled" and "name:click".
    void record(ui::Widget* widget, const std::string& name) {
        widget->addTouchEventListener([this, name](Ref*, ui::TouchEventType type) {
            static const char* const kNames[] = {"Began", "Moved", "Ended", "Canceled"};
            log_.push_back(name + ":" + kNames[static_cast<int>(type)]);
        });
        widget->addClickEventListener([this, name](Ref*) { log_.push_back(name + ":click"); });
    }
    // A touch-enabled widget covering `rect` of its parent.
    ui::Widget* box(Node* parent, const Rect& rect, const std::string& name) {
        ui::Widget* w = ui::Widget::create();
        w->setAnchorPoint(Vec2(0, 0));
        w->setPosition(rect.origin);
        w->setContentSize(rect.size);
        w->setTouchEnabled(true);
        w->setName(name);
        record(w, name);
        parent->addChild(w);
        return w;
    }
    using Log = std::vector<std::string>;

    Scene* scene_ = nullptr;
    Log log_;
};

} // namespace engine::testing
