#include "Engine/Support/EngineTest.h"

#include <glm/gtc/quaternion.hpp>

namespace Quandrel::Engine {
namespace {

using TransformTest = EngineTest;

Vector3 CornerOf(const SceneObject& object, Vector2 fraction) {
    const Rect rect = object.Transform().Rectangle();
    return object.Transform().PointToWorld({rect.Min() + rect.Size() * fraction, 0});
}

TEST(EulerTest, TurnsAboutZThenXThenYAndReadsBackPositive) {
    EXPECT_THAT(FromEuler({90, 90, 90}) * Vector3(1, 0, 0), IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(FromEuler({0, 90, 0}) * Vector3(0, 0, 1), IsNear(Vector3(1, 0, 0)));

    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -170, -45}, {350, 190, 315}}, {{0, 0, 720}, {0, 0, 0}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) {
        EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read));
    }
    EXPECT_THAT(LookRotation({1, 2, -2}) * Vector3(0, 0, 3), IsNear(Vector3(1, 2, -2)));
}

TEST_F(TransformTest, AnchoredChildrenFollowTheirParentsSize) {
    const auto parent = AddObject({0, 0, 200, 100});
    const auto child = SceneObject::Create("child", parent.Get());
    child->Transform().SetAnchors({0, 1}, {1, 1});
    child->Transform().SetPivot({0, 1});
    child->Transform().SetSizeDelta({-20, 30});
    child->Transform().SetAnchoredPosition({5, -10});
    EXPECT_THAT(CornerOf(*child, {0, 1}), IsNear(Vector3(-190, 412, 0)));

    parent->Transform().SetSizeDelta({300, 100});

    EXPECT_EQ(child->Transform().Size(), Vector2(280, 30));
    EXPECT_THAT(CornerOf(*child, {0, 1}), IsNear(Vector3(-240, 412, 0)));
}

TEST_F(TransformTest, ReparentingAndPivotChangesKeepThePlaceUnderScaledAndRotatedParents) {
    const auto parent = AddObject({40, 60, 100, 50});
    parent->Transform().SetLocalScale({2, 2, 1});
    parent->Transform().SetLocalEuler({0, 0, 30});
    const auto child = AddObject({100, 300, 60, 20});
    child->Transform().SetAnchors({0, 0}, {0.5f, 0});
    child->Transform().SetLocalEuler({0, 0, 15});
    const Vector3 lowerLeft = CornerOf(*child, {0, 0});
    const Vector3 upperRight = CornerOf(*child, {1, 1});

    child->SetParent(parent.Get(), true);
    child->Transform().SetPivotInPlace({1, 0});

    EXPECT_THAT(CornerOf(*child, {0, 0}), IsNear(lowerLeft));
    EXPECT_THAT(CornerOf(*child, {1, 1}), IsNear(upperRight));
    EXPECT_THAT(child->Transform().LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
}

TEST_F(TransformTest, ZeroScalesAreHarmless) {
    const auto flat = SceneObject::Create("flat");
    flat->Transform().SetLocalScale({2, 2, 0});
    const auto child = SceneObject::Create("child");
    child->Transform().SetLocalPosition({4, 6, 8});

    child->SetParent(flat.Get(), true);

    EXPECT_THAT(child->Transform().LocalPosition(), IsNear(Vector3(2, 3, 8)));
    EXPECT_THAT(child->Transform().LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
    EXPECT_THAT(flat->Transform().PointToLocal({2, 2, 2}), IsNear(Vector3(1, 1, 0)));

    const auto shrunk = AddObject({0, 0, 10, 10});
    shrunk->Transform().SetLocalScale({0, 0, 0});
    EXPECT_EQ(ScreenToLocalPoint(*shrunk, {5, 839}), std::nullopt);
}

} // namespace
} // namespace Quandrel::Engine
