/*
 * Measures what one director frame costs when many nodes each run an endless eased move. Both
 * benchmarks follow the same course: start a scene, add the nodes with their actions, run one
 * untimed frame, then time single frames of a sixtieth of a second. They share the director
 * singleton, so each destroys it and drains the autorelease pool at its end.
 */
#include "engine/actions/ActionEase.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// One frame of a running scene whose children each run an endless eased back-and-forth.
void BM_ActionsFrameOfEasedNodes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        // Nodes are laid out 50 to a row: node 123 stands at (23, 2).
        node->setPosition(static_cast<float>(i % 50), static_cast<float>(i / 50));
        scene->addChild(node);
        // Staggered lengths so that rounds end on different frames.
        const float length = 0.5f + static_cast<float>(i % 7) * 0.1f;
        // One way takes 0.5 to 1.1 seconds depending on i % 7. The second move undoes the first,
        // so nodes swing over 40 units and do not drift away.
        node->runAction(RepeatForever::create(
            Sequence::create(EaseSineInOut::create(MoveBy::create(length, {40, 0})),
                             EaseSineInOut::create(MoveBy::create(length, {-40, 0})))));
    }
    // Steps the new actions once outside the timing, so their first frame is not measured.
    director->mainLoop(1.0f / 60);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    // An item is one node in one frame, so the rate reads as node updates per second.
    state.SetItemsProcessed(state.iterations() * count);
    Director::destroyInstance();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_ActionsFrameOfEasedNodes)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same frame with the plain form: RepeatForever of one eased MoveBy per node.
void BM_ActionsFrameOfEasedMoveBy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        // All nodes share one length here, so their rounds end on the same frame, unlike the
        // staggered case above. There is no way back: each round carries a node on by (10, 5).
        node->runAction(
            RepeatForever::create(EaseSineInOut::create(MoveBy::create(1.0f, {10, 5}))));
    }
    director->mainLoop(1.0f / 60);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Director::destroyInstance();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_ActionsFrameOfEasedMoveBy)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
