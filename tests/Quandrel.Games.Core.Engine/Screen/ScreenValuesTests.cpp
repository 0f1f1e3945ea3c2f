/*
 * Checks small conversions and value types: hex colours, safe-area insets, layer masks, triangle
 * indices, bounds and rotations. Results are compared with literals, save in the rotation test,
 * which takes one point through several routes and expects them to meet. The tests share no state,
 * so they can run in any order.
 */
#include "Engine/Support/EngineTest.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColors.h"
#include "Quandrel.Games.Core.Engine/Geometry/BoundsHelpers.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Geometry/TrianglesWinder.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"
#include "Quandrel.Games.Core.Engine/Screen/Layer.h"

#include <glm/gtc/quaternion.hpp>

namespace Quandrel::Games {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using testing::ElementsAre;

// Two digits give a grey and three are doubled, so F0A reads as FF00AA, with AA = 170/255 = 0.667.
// An unsupported length such as five digits gives magenta, while a character that is not hex
// throws.
TEST(QdColorTest, ReadsHexOfEveryLength) {
    const std::pair<const char*, Color> cases[] = {{"#C0C0C0", {0.753f, 0.753f, 0.753f}},
                                                   {"c0", {0.753f, 0.753f, 0.753f}},
                                                   {"F0A", {1, 0, 0.667f}},
                                                   {"FF000080", {1, 0, 0, 0.502f}},
                                                   {"12345", {1, 0, 1}}};
    for (const auto& [hex, color] : cases) {
        EXPECT_TRUE(RoughlyEquals(QdColor::FromHex(hex), color, 3)) << hex;
    }
    EXPECT_THROW(QdColor::FromHex("GG"), FormatException);
}

TEST(QdColorTest, WritesHexRoundingUp) {
    // Channels are clamped and then rounded up: 0.5 * 255 = 127.5 becomes 128 (80), and 0.0001
    // becomes 01 rather than 00. 0.2 is 51 (33) and must not slip to 52.
    EXPECT_EQ(ToHex({1, 0.5f, 0}, true), "#FF8000");
    EXPECT_EQ(ToHex({0.2f, 0.2f, 0.2f}), "333333");
    EXPECT_EQ(ToHex({-1, 2, 0.0001f}), "00FF01");
    EXPECT_EQ(ToHex(QdColors::IndianRed), "CE5D5D");
}

TEST(SafeAreaTest, KeepsInsetsAndGivesABareScreenATopMargin) {
    const Engine::Rect pixels{0, 0, 780, 1688};
    const SafeArea bare = SafeAreaProvider::FromSafeRect(pixels, pixels, 2);
    EXPECT_EQ(bare.MarginTop, 40);
    EXPECT_EQ(bare.MarginScaled(), 20);

    const SafeArea phone = SafeAreaProvider::FromSafeRect(SafeAreaProvider::GetForEditor(pixels, 2), pixels, 2);
    EXPECT_EQ(phone.MarginTopScaled, 47);
    // In units the screen is 390 by 844. The body starts 34 above the bottom and leaves 47 at the
    // top: 844 - 34 - 47 = 763.
    EXPECT_EQ(phone.BodyScaled, (Engine::Rect{0, 34, 390, 763}));
    EXPECT_EQ(phone.FullHeight, 1688);
}

TEST(LayerTest, MasksAreValuesAndNamesAreChecked) {
    const LayerMask both{Layer(0), Layer(5)};
    EXPECT_EQ(both.Value, 33);
    EXPECT_EQ(both.Remove(Layer(5)).Value, 1);
    EXPECT_EQ(LayerMask::AllLayers.Remove({Layer(0), Layer(1)}).Value, ~3);
    EXPECT_EQ(Layer("Default").ToString(), "Layer 0 [Default]");
    EXPECT_THROW(Layer("Nowhere"), MissingLayerException);
}

TEST(GeometryTest, WindsGridsBothWays) {
    EXPECT_THAT(TrianglesWinder::Clockwise(2, 2), ElementsAre(0, 2, 1, 2, 3, 1));
    // Three vertices to a row, numbered from 4: the rows are 4 5 6 and 7 8 9, so two cells give
    // four triangles.
    EXPECT_THAT(TrianglesWinder::CounterClockwise(3, 2, 4), ElementsAre(5, 7, 4, 5, 8, 7, 6, 8, 5, 6, 9, 8));
}

TEST(GeometryTest, PaddedBoundsSkipAbsentItemsAndAreFlat) {
    struct Box final : IBounded {
        Engine::Bounds Bounds() const override { return {}; }
        Engine::Bounds LocalBounds() const override { return {{10, 0, 3}, {1, 2, 3}}; }
        Engine::Bounds ScreenBounds() const override { return {}; }
    } box;
    const std::vector<const IBounded*> items{nullptr, &box};

    // Half the padding goes on each side, 1 + 10/2 = 6 and 2 + 20/2 = 12, and both z values are
    // dropped.
    EXPECT_EQ(BoundsHelpers::CreateFrom(items, Vector2(10, 20)), (Engine::Bounds{{10, 0, 0}, {6, 12, 0}}));
    EXPECT_EQ(BoundsHelpers::CreateFrom(std::span(items).first(1)), Engine::Bounds());
}

TEST(GeometryTest, EngineAndCoreAgreeOnRotationsAndMatrices) {
    const QdVector3 point(1, 2, 3);
    const Engine::Quaternion rotation = ToEulerQuaternion(QdVector3(20, 50, 110));
    Engine::Matrix4x4 matrix = glm::mat4_cast(rotation);
    // glm stores columns, so index 3 is the translation: 4 along x, after the rotation.
    matrix[3] = {4, 0, 0, 1};

    const Vector3 turned = ToEngine(QdQuaternion::FromEuler(20, 50, 110) * point);
    EXPECT_THAT(ToEngine(ToQdQuaternion(rotation) * point), Engine::IsNear(turned));
    EXPECT_THAT(ToEngine(ToQdMatrix4x4(matrix).MultiplyPoint(point)),
                Engine::IsNear(SetX(turned, [](float x) { return x + 4; })));
}

} // namespace
} // namespace Quandrel::Games
