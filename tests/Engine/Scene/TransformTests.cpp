/*
 * Checks the rotation helpers and the transforms of scene objects. The Euler tests turn degrees
 * into quaternions and back, in places comparing bit by bit. The others build small trees, change
 * anchors, pivots, scales or parents, and compare places and sizes with worked out numbers or with
 * those taken before the change. Kept world rotations are compared with ones multiplied out anew,
 * and touches are counted from an era begun just before each change.
 */
#include "Engine/Support/EngineTest.h"

#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <functional>
#include <vector>

namespace Quandrel::Engine {
namespace {

using TransformTest = EngineTest;

// Takes a fraction of the rectangle, {0, 0} for the lower left and {1, 1} for the upper right, as
// y points up.
Vector3 CornerOf(const SceneObject& object, Vector2 fraction) {
    const Rect rect = object.Transform().Rectangle();
    return object.Transform().PointToWorld({rect.Min() + rect.Size() * fraction, 0});
}

TEST(EulerTest, TurnsAboutZThenXThenYAndReadsBackPositive) {
    // The x axis goes to y in the turn about z, to z in the turn about x, and back to x in the
    // turn about y. Any other order ends elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Vector3(1, 0, 0), IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(FromEuler({0, 90, 0}) * Vector3(0, 0, 1), IsNear(Vector3(1, 0, 0)));

    // Negative angles come back as positive ones, -10 as 350. At 90 about x the other two turns
    // share one axis, and the reading puts the whole of it into y.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -170, -45}, {350, 190, 315}}, {{0, 0, 720}, {0, 0, 0}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) {
        EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read));
    }
    // The direction has length 3, so a point 3 along z lands right on it.
    EXPECT_THAT(LookRotation({1, 2, -2}) * Vector3(0, 0, 3), IsNear(Vector3(1, 2, -2)));
}

// Unlike ==, this tells -0 from +0.
bool SameBits(Quaternion one, Quaternion other) {
    return std::memcmp(&one, &other, sizeof(Quaternion)) == 0;
}

TEST(EulerTest, ATurnAboutZAloneReadsBackWithNoTiltHoweverItsQuaternionIsWritten) {
    const std::pair<float, float> cases[] = {{0, 0},     {1e-6f, 0}, {0.01f, 0.01f},     {45, 45},   {180, 180},
                                             {-30, 330}, {270, 270}, {359.99f, 359.99f}, {1e6f, 280}};
    for (const auto& [written, read] : cases) {
        const Quaternion turn = FromEuler({0, 0, written});
        // The negated and the scaled quaternion stand for the same turn, and the last form carries
        // negative zeros, which must not show in the angles read back.
        for (const Quaternion& same : {turn, -turn, turn * 3.0f, Quaternion(turn.w, -0.0f, -0.0f, turn.z)}) {
            const Vector3 euler = ToEuler(same);
            const Vector2 noTilt(0, 0);
            EXPECT_EQ(std::memcmp(&euler, &noTilt, sizeof(noTilt)), 0) << written; // both exactly +0
            EXPECT_NEAR(euler.z, read, 1e-3f) << written;
        }
    }
    // A tilt of 0.01 degrees is ten times the tolerance, so dropping it would fail.
    EXPECT_THAT(ToEuler(FromEuler({1e-2f, 0, 30})), IsNear(Vector3(1e-2f, 0, 30)));
    EXPECT_THAT(ToEuler(FromEuler({0, 1e-2f, 30})), IsNear(Vector3(0, 1e-2f, 30)));
}

TEST(EulerTest, ATurnAboutZAloneIsToTheBitTheProductOfTheThreeTurns) {
    // What a spin writes in every frame must place its control exactly as the turns about y, x and z would.
    const auto product = [](Vector3 degrees) {
        const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
        return Quaternion(glm::angleAxis(radians.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::dvec3(1, 0, 0)) *
                          glm::angleAxis(radians.z, glm::dvec3(0, 0, 1)));
    };
    // Steps of 0.05 cover -360 to 360 degrees, while the other two factors reach nearly nine
    // million degrees and tiny fractions of one.
    for (int step = -7200; step <= 7200; ++step) {
        for (const float z : {step * 0.05f, step * 1234.567f, step * 1e-7f}) {
            for (const float zero : {0.0f, -0.0f}) {
                EXPECT_TRUE(SameBits(FromEuler({zero, -zero, z}), product({zero, -zero, z}))) << z;
            }
        }
    }
}

TEST_F(TransformTest, AKeptWorldRotationIsTheOneWorkedOutAnewAfterEveryChangeUpOrDownTheChain) {
    const auto top = SceneObject::Create("top");
    const auto middle = SceneObject::Create("middle", top.Get());
    const auto bottom = SceneObject::Create("bottom", middle.Get());
    const auto aside = SceneObject::Create("aside");
    aside->Transform().SetLocalEuler({0, 0, 10});
    // From the top down, in the order in which a parent's world rotation turns its child's own.
    const auto anew = [](const SceneObject& object) {
        std::vector<const SceneObject*> chain;
        for (const SceneObject* link = &object; link; link = link->Parent()) {
            chain.insert(chain.begin(), link);
        }
        Quaternion rotation = chain.front()->Transform().LocalRotation();
        for (std::size_t i = 1; i < chain.size(); ++i) {
            // Multiplied from the left in floats: grouping the factors otherwise could round
            // differently and break the comparison by bits.
            rotation = rotation * chain[i]->Transform().LocalRotation();
        }
        return rotation;
    };
    // Each change, and then which objects are read before the next, so that some are kept while others go stale.
    const std::pair<std::function<void()>, std::vector<SceneObject*>> changes[] = {
        {[&] { top->Transform().SetLocalEuler({0, 0, 30}); }, {bottom.Get()}},
        {[&] { middle->Transform().SetLocalEuler({10, 20, 0}); }, {middle.Get()}},
        {[&] { bottom->Transform().SetLocalEuler({0, 0, 45}); }, {bottom.Get(), top.Get()}},
        {[&] { top->Transform().SetWorldEuler({0, 5, 60}); }, {middle.Get()}},
        {[&] { middle->Transform().SetLocalPosition({4, 5, 6}); }, {bottom.Get()}},
        {[&] { bottom->SetParent(aside.Get(), true); }, {bottom.Get()}},
        {[&] { aside->Transform().SetLocalEuler({0, 0, 80}); }, {}},
        {[&] { bottom->SetParent(middle.Get(), false); }, {bottom.Get(), aside.Get()}},
        {[&] { middle->SetParent(aside.Get(), true); }, {top.Get()}},
        {[&] { top->Transform().SetLocalEuler({0, 0, 1}); }, {bottom.Get()}},
        {[&] { bottom->Transform().SetWorldRotation(FromEuler({0, 0, 15})); }, {middle.Get()}},
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i].first();
        // Reads these first and drops the result, so that bottom, say, is worked out while objects
        // above it are still stale. Then all four are compared.
        for (const SceneObject* read : changes[i].second) {
            read->Transform().WorldRotation();
        }
        for (const auto* object : {top.Get(), middle.Get(), bottom.Get(), aside.Get()}) {
            EXPECT_TRUE(SameBits(object->Transform().WorldRotation(), anew(*object))) << i << ' ' << object->Name();
        }
    }
}

TEST_F(TransformTest, AnchoredChildrenFollowTheirParentsSize) {
    const auto parent = AddObject({0, 0, 200, 100});
    const auto child = SceneObject::Create("child", parent.Get());
    child->Transform().SetAnchors({0, 1}, {1, 1});
    child->Transform().SetPivot({0, 1});
    child->Transform().SetSizeDelta({-20, 30});
    child->Transform().SetAnchoredPosition({5, -10});
    // The canvas is 390 by 844 around the origin, so the parent's top left is (-195, 422), and the
    // offset (5, -10) leads to (-190, 412).
    EXPECT_THAT(CornerOf(*child, {0, 1}), IsNear(Vector3(-190, 412, 0)));

    parent->Transform().SetSizeDelta({300, 100});

    // The anchors span the parent's whole width, so the width is 300 - 20 = 280. The parent grows
    // by 50 on either side, which moves the corner from -190 to -240.
    EXPECT_EQ(child->Transform().Size(), Vector2(280, 30));
    EXPECT_THAT(CornerOf(*child, {0, 1}), IsNear(Vector3(-240, 412, 0)));
}

TEST_F(TransformTest, ReparentingAndPivotChangesKeepThePlaceUnderScaledAndRotatedParents) {
    const auto parent = AddObject({40, 60, 100, 50});
    parent->Transform().SetLocalScale({2, 2, 1});
    parent->Transform().SetLocalEuler({0, 0, 30});
    const auto child = AddObject({100, 300, 60, 20});
    // Anchors over half the parent's width tie the size to the parent, so moving from the canvas,
    // 390 wide, to a parent 100 wide has to rework the size as well as the place.
    child->Transform().SetAnchors({0, 0}, {0.5f, 0});
    child->Transform().SetLocalEuler({0, 0, 15});
    const Vector3 lowerLeft = CornerOf(*child, {0, 0});
    const Vector3 upperRight = CornerOf(*child, {1, 1});

    child->SetParent(parent.Get(), true);
    child->Transform().SetPivotInPlace({1, 0});

    EXPECT_THAT(CornerOf(*child, {0, 0}), IsNear(lowerLeft));
    EXPECT_THAT(CornerOf(*child, {1, 1}), IsNear(upperRight));
    // The parent doubles x and y, so a half keeps the size in the world.
    EXPECT_THAT(child->Transform().LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
}

TEST_F(TransformTest, ZeroScalesAreHarmless) {
    const auto flat = SceneObject::Create("flat");
    flat->Transform().SetLocalScale({2, 2, 0});
    const auto child = SceneObject::Create("child");
    child->Transform().SetLocalPosition({4, 6, 8});

    child->SetParent(flat.Get(), true);

    // x and y are divided by 2. Depth can't be divided by a scale of 0 and stays 8, whereas the
    // point converted below gets depth 0.
    EXPECT_THAT(child->Transform().LocalPosition(), IsNear(Vector3(2, 3, 8)));
    EXPECT_THAT(child->Transform().LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
    EXPECT_THAT(flat->Transform().PointToLocal({2, 2, 2}), IsNear(Vector3(1, 1, 0)));

    const auto shrunk = AddObject({0, 0, 10, 10});
    shrunk->Transform().SetLocalScale({0, 0, 0});
    // The point is 5 units in from the top left, at the middle of the area, but with every scale 0
    // no local point can be worked out.
    EXPECT_EQ(ScreenToLocalPoint(*shrunk, {5, 839}), std::nullopt);
}

TEST_F(TransformTest, APositionSetWhereItAlreadyIsTouchesNothingAndAnyChangeOfItTouchesTheObject) {
    const auto parent = AddObject({0, 0, 200, 100});
    const auto child = SceneObject::Create("child", parent.Get());
    child->Transform().SetLocalPosition({5, -10, 2});
    const Vector3 corner = CornerOf(*child, {0, 0});

    const std::pair<const char*, std::function<void()>> sets[] = {
        {"the same anchored position", [&] { child->Transform().SetAnchoredPosition(child->Transform().AnchoredPosition()); }},
        {"the same local position", [&] { child->Transform().SetLocalPosition(child->Transform().LocalPosition()); }},
        {"another depth", [&] { child->Transform().SetLocalPosition(child->Transform().LocalPosition() + Vector3(0, 0, 1)); }},
        {"another anchored position", [&] { child->Transform().SetAnchoredPosition({6, -10}); }},
    };
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        const std::uint32_t era = SceneObject::BeginTouches();
        sets[i].second();
        EXPECT_EQ(child->IsUntouchedSince(era), i < 2) << sets[i].first;
        EXPECT_EQ(parent->IsUntouchedSince(era), i < 2) << sets[i].first << ", seen from above";
    }
    // x went from 5 to 6 and depth from 2 to 3. The anchored position has no depth, so setting it
    // last left the depth alone.
    EXPECT_THAT(CornerOf(*child, {0, 0}), IsNear(corner + Vector3(1, 0, 1)));
}

} // namespace
} // namespace Quandrel::Engine
