#include "engine/scene/SceneHelper.h"
#include "engine/nodes/Scene.h"

#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

class SceneHelperTest : public engine::testing::AssetFixture {};

// root ─┬─ a ─── target(tag 5)      the first match depth-first wins over a shallower
//       └─ target(tag 5)            one further on, and the root itself is looked at first
TEST_F(SceneHelperTest, SearchesDepthFirstInDrawingOrderFromTheRoot) {
    RefPtr<Node> root = Node::create();
    root->setName("root");
    Node* a = Node::create();
    Node* deep = Node::create();
    Node* shallow = Node::create();
    for (Node* n : {deep, shallow}) {
        n->setName("target");
        n->setTag(5);
    }
    a->addChild(deep);
    root->addChild(shallow, 1); // drawn after `a`
    root->addChild(a, 0);

    EXPECT_EQ(SceneHelper::seekNodeByName(root.get(), "root"), root.get());
    EXPECT_EQ(SceneHelper::seekNodeByName(root.get(), "target"), deep);
    EXPECT_EQ(SceneHelper::seekNodeByTag(root.get(), 5), deep);
    EXPECT_EQ(SceneHelper::seekNodeByName(root.get(), "none"), nullptr);
    EXPECT_EQ(SceneHelper::seekNodeByTag(root.get(), 6), nullptr);
    EXPECT_EQ(SceneHelper::seekNodeByName(nullptr, "root"), nullptr);
    EXPECT_EQ(SceneHelper::seekByName<Scene>(root.get(), "target"), nullptr);
}

} // namespace
