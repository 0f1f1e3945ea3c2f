/*
 * Checks the geometry behind the GUI graphics, from corner positions to a filled mesh. Quads come
 * out as four corners in the order bottom left, bottom right, top left, top right, and the later
 * steps rely on that order. The three-patch model joins three such quads into twelve vertices, and
 * the renderer combines corners, triangle indices, texture coordinates and colours into one mesh.
 * The checks need no scene or view.
 */
#include "Quandrel.Games.Core.Engine/Gui/Graphics/MeshBuilders.h"

#include <gmock/gmock.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Quandrel::Games {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

TEST(VerticesBuilder, AQuadRunsFromItsPivotByItsSizeAndMovesByItsOffset) {
    // The first corner is pivot times size plus offset: -0.5 of 100 by 40 gives (-50, -20), and
    // the offset (10, 5) moves it to (-40, -15). A pivot of -1 therefore puts the top right corner
    // at the origin.
    EXPECT_THAT(VerticesBuilder::BuildQuad({100, 40}, {-0.5f, -0.5f}),
                ElementsAre(Vector3(-50, -20, 0), Vector3(50, -20, 0), Vector3(-50, 20, 0), Vector3(50, 20, 0)));
    EXPECT_THAT(VerticesBuilder::BuildQuad({100, 40}, {-0.5f, -0.5f}, {10, 5}),
                ElementsAre(Vector3(-40, -15, 0), Vector3(60, -15, 0), Vector3(-40, 25, 0), Vector3(60, 25, 0)));
    EXPECT_THAT(VerticesBuilder::BuildQuad({100, 40}, {-1, -1}),
                ElementsAre(Vector3(-100, -40, 0), Vector3(0, -40, 0), Vector3(-100, 0, 0), Vector3(0, 0, 0)));
}

TEST(QdImage3PatchModel, TheCapsKeepTheirWidthsAndThePivotMovesEverything) {
    QdImage3PatchModel::Vertices original{};
    std::ranges::copy(VerticesBuilder::BuildQuad({20, 30}, {0, 0}), original.begin());
    std::ranges::copy(VerticesBuilder::BuildQuad({50, 30}, {0, 0}, {20, 0}), original.begin() + 4);
    std::ranges::copy(VerticesBuilder::BuildQuad({30, 30}, {0, 0}, {70, 0}), original.begin() + 8);
    QdImage3PatchModel::Vertices working{};

    // The caps are 20 and 30 wide, so a total of 150 leaves 100 for the middle, which runs from 20
    // to 120. The result is written to both arrays, so the original changes too.
    QdImage3PatchModel::UpdateWidth({150, 24}, original, working);
    EXPECT_EQ(working, original);
    EXPECT_THAT(std::vector(original.begin() + 4, original.end()),
                ElementsAre(Vector3(20, 0, 0), Vector3(120, 0, 0), Vector3(20, 24, 0), Vector3(120, 24, 0), Vector3(120, 0, 0),
                            Vector3(150, 0, 0), Vector3(120, 24, 0), Vector3(150, 24, 0)));
    EXPECT_EQ(original[1], Vector3(20, 0, 0)); // the left cap stays as it was

    // A pivot of one half shifts by half of 200 by 30, that is by 100 and 15.
    QdImage3PatchModel::SetPivot({0.5f, 0.5f}, {200, 30}, {Vector3(200, 30, 0)}, working);
    EXPECT_EQ(working[0], Vector3(100, 15, 0));
}

TEST(QdGraphicRenderer, FillsTheMeshAfreshAndRefusesArraysThatDoNotMatch) {
    const std::array<Vector3, 4> corners = VerticesBuilder::BuildQuad({10, 10}, {0, 0});
    const std::array<std::uint32_t, 6> triangles{0, 2, 1, 2, 3, 1};
    const std::array<Vector2, 4> uvs{Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)};
    Engine::Mesh mesh;

    QdGraphicRenderer::PopulateMesh(mesh, corners, triangles, uvs, Color::Black, uvs);
    // The first call set a second set of coordinates and black. Leaving that set out here must
    // bring Uv1 back to zero, and the counts must not grow, or data from an earlier fill would
    // show through.
    QdGraphicRenderer::PopulateMesh(mesh, corners, triangles, uvs, Color::White);
    EXPECT_EQ(mesh.Vertices.size(), 4U);
    EXPECT_THAT(mesh.Indices, ElementsAre(0, 2, 1, 2, 3, 1));
    EXPECT_THAT(mesh.Vertices, Each(Field(&Engine::Vertex::Uv1, Vector2(0, 0))));
    EXPECT_THAT(mesh.Vertices, Each(Field(&Engine::Vertex::Tint, Color::White)));
    EXPECT_EQ(mesh.Vertices[3].Uv, Vector2(1, 1));

    const std::array<Color, 4> tints{Color::Black, Color::White, Color::Black, Color::White};
    QdGraphicRenderer::PopulateMesh(mesh, corners, triangles, uvs, tints);
    EXPECT_EQ(mesh.Vertices[1].Tint, Color::White);

    // Four indices do not make whole triangles. In the next array index 4 lies past the four
    // corners, and the last call gives three coordinates for four corners.
    const std::array<std::uint32_t, 4> broken{0, 2, 1, 2};
    const std::array<std::uint32_t, 3> beyond{0, 2, 4};
    EXPECT_THROW(QdGraphicRenderer::PopulateMesh(mesh, corners, broken, uvs, Color::White), std::out_of_range);
    EXPECT_THROW(QdGraphicRenderer::PopulateMesh(mesh, corners, beyond, uvs, Color::White), std::out_of_range);
    EXPECT_THROW(QdGraphicRenderer::PopulateMesh(mesh, corners, triangles, std::span(uvs).first(3), Color::White),
                 std::out_of_range);
}

} // namespace

} // namespace Quandrel::Games
