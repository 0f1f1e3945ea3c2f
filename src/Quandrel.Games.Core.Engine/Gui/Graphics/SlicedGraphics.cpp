/*
 * Draws a picture from three sprites in a row or nine in a grid, one quad for each. The
 * three-slice graphic adds its quads first and then sets all their positions from the patch model,
 * while the nine-slice one works out each area from the rectangle's edges. The three-slice graphic
 * needs its sprites before its sizes are asked for or its mesh is filled.
 */
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SlicedGraphics.h"

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/MeshBuilders.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <algorithm>
#include <array>

namespace Quandrel::Games {

using Engine::Rect;
using Engine::Vector2;

namespace {

void AddSlice(Engine::Mesh& mesh, const Rect& area, const Sprite& sprite, Vector2 textureSize, Engine::Color tint) {
    // The first and last coordinates serve as opposite corners of the texture area.
    const auto uvs = UvBuilder::Build(sprite.Rect, textureSize, false, false);
    mesh.AddQuad(area, Rect::Between(uvs.front(), uvs.back()), tint);
}

} // namespace

void ThreeSliceGraphic::SetSprites(const Image3PatchSprites& value) {
    sprites = value;
    // More than a new mesh is needed: other sprites may have another height, which the rectangle
    // then takes on.
    OnRectangleChanged();
}

float ThreeSliceGraphic::MinWidth() const {
    return stretch == Stretch::Center ? sprites->Left.Rect.width + sprites->Right.Rect.width : sprites->Center.Rect.width;
}

float ThreeSliceGraphic::Height() const {
    return (stretch == Stretch::Center ? sprites->Left : sprites->Center).Rect.height;
}

void ThreeSliceGraphic::FillMesh(Engine::Mesh& mesh) {
    const Vector2 size(std::max(Transform().Size().x, MinWidth()), Height());
    // What each side gets when the sides stretch: a width of 100 around a centre of 40 leaves 30.
    // The clamp above keeps this from going below 0.
    const float side = (size.x - MinWidth()) / 2;
    const Vector2 caps =
        stretch == Stretch::Center ? Vector2(sprites->Left.Rect.width, sprites->Right.Rect.width) : Vector2(side);

    QdImage3PatchModel::Vertices original{};
    QdImage3PatchModel::Vertices placed{};
    // UpdateWidth takes the cap widths from these corners, so they go in first. The right cap's
    // place does not matter yet, as it is moved there.
    std::ranges::copy(VerticesBuilder::BuildQuad({caps[0], size.y}, {0, 0}), &original[0]);
    std::ranges::copy(VerticesBuilder::BuildQuad({caps[1], size.y}, {0, 0}), &original[8]);
    QdImage3PatchModel::UpdateWidth(size, original, placed);
    QdImage3PatchModel::SetPivot(Transform().Pivot(), size, original, placed);

    // The areas are left empty because SetPositions below puts the corners in place; the order of
    // the sprites must therefore match the model's, from left to right.
    for (const Sprite& sprite : {sprites->Left, sprites->Center, sprites->Right}) {
        AddSlice(mesh, {}, sprite, TextureBaseSize(), Tint());
    }
    mesh.SetPositions(placed);
}

void ThreeSliceGraphic::OnRectangleChanged() {
    InvalidateMesh();
    // Without sprites there is no height to hold. Leaving a fitting rectangle alone also ends the
    // calls, should the resize lead back here.
    if (sprites && !RoughlyEquals(Transform().Size().y, Height(), 2)) {
        Transform().SetSize({Transform().Size().x, Height()});
    }
}

void NineSliceGraphic::SetSprites(const Image9PatchSprites& value) {
    sprites = value;
    InvalidateMesh();
}

Vector2 NineSliceGraphic::MinSize() const {
    return {sprites.TopLeft.Rect.width + sprites.TopRight.Rect.width,
            sprites.TopLeft.Rect.height + sprites.BottomRight.Rect.height};
}

void NineSliceGraphic::FillMesh(Engine::Mesh& mesh) {
    const Vector2 min = Transform().Rectangle().Min();
    const Vector2 max = Transform().Rectangle().Max();
    // Columns take their widths from the top corners and rows their heights from the left ones, so
    // the remaining corner is expected to match. Rows run downwards: from y 0 to 100 with corners
    // 20 high, they are 100, 80, 20 and 0.
    const std::array columns{min.x, min.x + sprites.TopLeft.Rect.width, max.x - sprites.TopRight.Rect.width, max.x};
    const std::array rows{max.y, max.y - sprites.TopLeft.Rect.height, min.y + sprites.BottomLeft.Rect.height, min.y};
    const Sprite slices[3][3] = {{sprites.TopLeft, sprites.TopCenter, sprites.TopRight},
                                 {sprites.MiddleLeft, sprites.MiddleCenter, sprites.MiddleRight},
                                 {sprites.BottomLeft, sprites.BottomCenter, sprites.BottomRight}};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect area = Rect::Between({columns[column], rows[row + 1]}, {columns[column + 1], rows[row]});
            AddSlice(mesh, area, slices[row][column], TextureBaseSize(), Tint());
        }
    }
}

} // namespace Quandrel::Games
