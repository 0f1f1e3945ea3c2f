#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Pictures.h"
#include "Quandrel.Core/Lifetime/PostponedFrees.h"

namespace Quandrel::Engine {
namespace {

class RuntimeTest : public EngineTest {
protected:
    /// An object with some quads under it, which the caller does not hold.
    Weak<SceneObject> AddQuads(int count) {
        const Ref<SceneObject> group = AddObject({0, 0, 390, 844});
        for (int index = 0; index < count; ++index) {
            AddObject({static_cast<float>(index), 0, 1, 1}, group.Get())->AddComponent<QuadGraphic>(ColorMaterial(Red));
        }
        return group;
    }
};

TEST_F(RuntimeTest, AFrameThatFillsANewScreensMeshesFreesNoneOfTheOneThatItReplaced) {
    const Weak<SceneObject> old = AddQuads(3);
    Step();

    old.Lock()->Destroy();
    AddQuads(40);
    const std::int64_t live = Object::LiveCount();
    Step();
    EXPECT_GT(runtime.LastFrame().MeshesRebuilt, 32);
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_GT(PostponedFreesLeft(), 0U);

    // The quiet frames after free it.
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);
    EXPECT_LT(Object::LiveCount(), live);
    Step(10);
    EXPECT_EQ(PostponedFreesLeft(), 0U);
}

TEST_F(RuntimeTest, AScreenThatFillsManyMeshesInEveryFrameStillFreesTheOneThatItReplaced) {
    const Weak<SceneObject> old = AddQuads(3);
    Step();

    old.Lock()->Destroy();
    const Weak<SceneObject> busy = AddQuads(40);
    for (int frame = 0; frame < 10; ++frame) {
        for (const Ref<SceneObject>& quad : busy.Lock()->Children()) {
            quad->GetComponent<QuadGraphic>()->InvalidateMesh();
        }
        Step();
        EXPECT_GT(runtime.LastFrame().MeshesRebuilt, 32);
    }
    EXPECT_EQ(PostponedFreesLeft(), 0U);
}

} // namespace
} // namespace Quandrel::Engine
