/*
 * Submits labelled commands to the shared DrawCommandQueue and compares the order in which flush()
 * runs them with the order expected. Each command only records its label in ran_ when it runs, so
 * nothing is drawn. The queue is a singleton whose commands point back at the fixture, so it is
 * destroyed before the fixture goes.
 */
#include "EffectsFixture.h"

#include "engine/effects/DrawCommandQueue.h"

#include <cmath>

using namespace engine;

namespace {

class DrawCommandQueueTest : public EffectsFixture {
protected:
    void TearDown() override {
        DrawCommandQueue::destroyInstance();
        EffectsFixture::TearDown();
    }
    // The label is captured by value because the function runs later, in flush(), when the
    // argument is gone.
    DrawCommand command(float z, const std::string& label) {
        return DrawCommand(
            z, [this, label] { ran_.push_back(label); }, label);
    }

    std::vector<std::string> ran_;
};

TEST_F(DrawCommandQueueTest, ReplaysByGlobalZOrderThenBySubmission) {
    DrawCommandQueue* queue = DrawCommandQueue::getInstance();
    const std::pair<float, const char*> submitted[] = {{3, "a"},  {-1, "b"}, {3, "c"},    {0, "d"},
                                                       {-1, "e"}, {10, "f"}, {0.5f, "g"}, {0, "h"}};
    for (const auto& [z, label] : submitted) {
        queue->addCommand(command(z, label));
    }
    EXPECT_EQ(queue->size(), 8u);
    EXPECT_TRUE(ran_.empty()); // nothing runs before the flush
    EXPECT_EQ(queue->flush(), 8u);
    // Equal depths keep their submission order, so the sort has to be stable: b before e at -1, d
    // before h at 0, a before c at 3.
    const std::vector<std::string> expected = {"b", "e", "d", "h", "g", "a", "c", "f"};
    EXPECT_EQ(ran_, expected);
    EXPECT_EQ(queue->getLastFlushedLabels(), expected);
    EXPECT_EQ(queue->size(), 0u);
    EXPECT_EQ(queue->flush(), 0u);
}

TEST_F(DrawCommandQueueTest, CommandsAddedWhileFlushingWaitForTheNextFrame) {
    DrawCommandQueue* queue = DrawCommandQueue::getInstance();
    queue->addCommand(DrawCommand(1, [&] {
        ran_.push_back("outer");
        // With depth -100 this command would run ahead of everything if it joined the current
        // flush, so its place at the end shows that it waited.
        queue->addCommand(command(-100, "inner"));
    }));
    queue->addCommand(command(2, "after"));
    queue->flush();
    EXPECT_EQ(ran_, (std::vector<std::string>{"outer", "after"}));
    queue->flush();
    EXPECT_EQ(ran_, (std::vector<std::string>{"outer", "after", "inner"}));
}

TEST_F(DrawCommandQueueTest, ANanZOrderDrawsAtZeroAndIsReported) {
    DrawCommandQueue* queue = DrawCommandQueue::getInstance();
    queue->addCommand(command(1, "one"));
    // NaN compares false with every number, which would break the ordering a sort relies on.
    // Treated as 0, it runs before "zero" because it was submitted earlier.
    queue->addCommand(command(std::nanf(""), "broken"));
    queue->addCommand(command(0, "zero"));
    queue->addCommand(command(-1, "minus"));
    DrawCommand rearmed = command(50, "rearmed");
    // init() replaces the depth of 50 but keeps the function and label, so this command comes
    // first.
    rearmed.init(-2);
    queue->addCommand(rearmed);
    queue->addCommand(DrawCommand(0, nullptr, "empty")); // no function: skipped quietly
    queue->flush();
    EXPECT_EQ(ran_, (std::vector<std::string>{"rearmed", "minus", "broken", "zero", "one"}));
    EXPECT_EQ(logsContaining("\"broken\""), 1u);
}

} // namespace
