/*
 * Draws images and their sliced and pillarboxed kinds from one small board and reads single pixels
 * back to see which cell landed where. As each cell has its own colour, CellColor() turns a column
 * and row into the pixel to expect. Other tests count the work behind a picture: meshes rebuilt,
 * draw calls and fillings, which must not grow when only an alpha changes or a value is set again.
 * Here one unit is one pixel of the capture, with row 0 of the board at the top.
 */
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderProps.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

#include <vector>

namespace Quandrel::Games {

namespace {

/// The texture is a board of 3 x 3 cells, each 10 units square and of its own colour.
class ImageTest : public GuiTest {
protected:
    static Color CellColor(int column, int row) { return {static_cast<float>(column) / 2, static_cast<float>(row) / 2, 1}; }
    // The sprite stays 1 unit inside its cell on each side, which keeps the neighbours' colours
    // out of its edges when it is stretched.
    static Sprite Cell(float column, float row) { return {column * 10 + 1, row * 10 + 1, 8, 8}; }

    static Ref<QdTexture> Board() {
        Engine::Bitmap bitmap{.Width = 60, .Height = 60};
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                // The texture has two pixels to a unit, so 20 pixels make a cell of 10 units. A
                // channel of 0.5 becomes 127.5 and is cut to 127.
                const Color color = CellColor(x / 20, y / 20) * 255;
                bitmap.Bytes.insert(bitmap.Bytes.end(), {std::uint8_t(color.r), std::uint8_t(color.g), 255, 255});
            }
        }
        return Make<QdTexture>(Engine::Texture::FromBitmap("board", bitmap), 2);
    }

    Ref<QdTexture> board = Board();
};

TEST_F(ImageTest, TakesItsSizeFromTheFirstSourceThatHasOne) {
    const auto sizeOf = [this](Layout layout, std::optional<Vector2> size, std::optional<Sprite> sprite) {
        return Image::Create({.Control = {.Parent = view, .Layout = layout}, .Size = size, .Sprite = sprite, .Texture = board})
            ->Transform()
            .Size();
    };

    // The order is the size argument, the sprite, the layout's size and last the texture, whose 60
    // pixels make 30 units.
    EXPECT_EQ(sizeOf(TopLeft().Size(5, 6), Vector2(3, 4), Cell(0, 0)), Vector2(3, 4));
    EXPECT_EQ(sizeOf(TopLeft().Size(5, 6), {}, Cell(0, 0)), Vector2(8, 8));
    EXPECT_EQ(sizeOf(TopLeft().Size(5, 6), {}, {}), Vector2(5, 6));
    EXPECT_EQ(sizeOf(TopLeft(), {}, {}), Vector2(30, 30));
    // A stretched axis takes its length from the parent, 390 x 844 units, and the sources fill in
    // just the other one. There a length set in the layout goes before the sprite's, unlike in the
    // fixed layouts above.
    EXPECT_EQ(sizeOf(StretchTop(), {}, Cell(0, 0)), Vector2(390, 8));
    EXPECT_EQ(sizeOf(StretchTop().Rect(0, 0, 0, 70), {}, Cell(0, 0)), Vector2(390, 70));
    EXPECT_EQ(sizeOf(StretchLeft(), {}, {}), Vector2(30, 844));
    EXPECT_EQ(sizeOf(Fill(), Vector2(3, 4), {}), Vector2(390, 844));
}

TEST_F(ImageTest, MirrorsRevealsAndConceals) {
    Image::Create({.Control = At(0, 0, 90, 90), .Flip = true, .Flop = true, .Texture = board});
    // Conceal cuts off the first third and RevealX() everything past the second, so the middle
    // column is left. It is drawn from the control's left edge, 30 units wide, which makes x = 35
    // black.
    const auto middle = Image::Create({.Control = At(0, 100, 90, 90), .Conceal = {1 / 3.0f, 0}, .Texture = board});
    middle->RevealX(2 / 3.0f);
    // The shares are taken before the mirroring: columns 0 and 1 are revealed and then swapped, so
    // 1 comes first. RevealY counts from the bottom, so a third of the height is row 2, drawn at
    // the control's top.
    Image::Create({.Control = At(0, 200, 90, 90), .Flop = true, .Reveal = {2 / 3.0f, 1 / 3.0f}, .Texture = board});
    // The new sprite is spread over the control's 90 units and does not shrink it to 8, so y = 385
    // is still inside.
    Image::Create({.Control = At(0, 300, 90, 90), .Texture = board})->SetSprite(Cell(2, 1));
    const Engine::Bitmap picture = Capture();

    EXPECT_THAT(picture.At(5, 5), IsColor(CellColor(2, 2)));
    EXPECT_THAT(picture.At(5, 105), IsColor(CellColor(1, 0)));
    EXPECT_THAT(picture.At(25, 105), IsColor(CellColor(1, 0)));
    EXPECT_THAT(picture.At(35, 105), IsColor(Color::Black));
    EXPECT_THAT(picture.At(5, 205), IsColor(CellColor(1, 2)));
    EXPECT_THAT(picture.At(55, 205), IsColor(CellColor(0, 2)));
    EXPECT_THAT(picture.At(5, 235), IsColor(Color::Black));
    EXPECT_THAT(picture.At(5, 385), IsColor(CellColor(2, 1)));
}

TEST_F(ImageTest, ABarToldTheSameSharesAgainIsNotFilledAgainAndANewSpriteTakesThem) {
    const auto bar = Image::Create({.Control = At(0, 0, 90, 90), .Texture = board});
    const auto tell = [&bar](float concealed, float revealed, float revealedUp) {
        bar->ConcealX(concealed);
        bar->RevealX(revealed);
        bar->RevealY(revealedUp);
    };
    // This first filling is done in the frame that follows, so that the loop counts only its own.
    tell(1 / 3.0f, 2 / 3.0f, 2 / 3.0f);
    Step();

    // The last number is how many meshes the frame may rebuild: one when a share differs from the
    // step before, none when the three are repeated.
    for (const auto& [concealed, revealed, revealedUp, fillings] : {std::tuple{1 / 3.0f, 2 / 3.0f, 2 / 3.0f, 0},
                                                                    {0.0f, 2 / 3.0f, 2 / 3.0f, 1},
                                                                    {0.0f, 2 / 3.0f, 2 / 3.0f, 0},
                                                                    {0.0f, 0.5f, 2 / 3.0f, 1},
                                                                    {0.0f, 0.5f, 1.0f, 1},
                                                                    {0.0f, 0.5f, 1.0f, 0}}) {
        tell(concealed, revealed, revealedUp);
        Step();
        // Three calls are made in each step, yet a change costs a single rebuilding, as it is done
        // in the frame and not in the call.
        EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, fillings) << concealed << ' ' << revealed << ' ' << revealedUp;
    }

    // Shown anew and told the same shares, it shows them, as one made with them does: of a row of three cells, the right
    // half.
    const Sprite row{1, 1, 28, 8};
    bar->SetSprite(Cell(1, 1));
    tell(0.5f, 1, 1);
    bar->SetSprite(row);
    // These are the shares told before the sprite changed. A comparison with the last ones alone
    // would take them for a repeat and leave the new sprite uncut.
    tell(0.5f, 1, 1);
    Image::Create(
        {.Control = At(100, 0, 90, 90), .Conceal = {0.5f, 0}, .Size = Vector2(90, 90), .Sprite = row, .Texture = board});
    const Engine::Bitmap picture = Capture();
    for (const int left : {0, 100}) {
        // The row runs from 1 to 29, so its right half starts at 15 and holds 5 units of column 1
        // and 9 of column 2. Over 45 pixels the colour changes near 45 * 5 / 14 = 16, hence column
        // 1 at 5, column 2 at 40 and nothing at 50.
        EXPECT_THAT(picture.At(left + 5, 5), IsColor(CellColor(1, 0))) << left;
        EXPECT_THAT(picture.At(left + 40, 5), IsColor(CellColor(2, 0))) << left;
        EXPECT_THAT(picture.At(left + 50, 5), IsColor(Color::Black)) << left;
    }
}

TEST_F(ImageTest, ControlsThatShareAMaterialFadeTogetherWithoutNewMeshes) {
    const auto owner = Panel::Create({.Control = At(0, 0, 50, 50), .Color = {1, 0, 0}});
    // The shared material decides the colour, so this panel is drawn red and not green, and it
    // fades with the owner.
    Panel::Create({.Control = At(50, 0, 50, 50), .Color = {0, 1, 0}, .Material = owner->Material()});
    Circle::Create({.Control = At(100, 0, 0, 0), .Radius = 50});
    Step();

    owner->SetAlpha(0.5f);
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);

    const Engine::Bitmap picture = Capture();
    EXPECT_THAT(picture.At(75, 25), IsColor(Color{0.5f, 0, 0}));
    // The circle has a material of its own and keeps its full alpha. Its centre is (150, 50), so
    // this point is about 35 units away and inside, while (102, 2) is about 68 away and outside
    // the radius of 50.
    EXPECT_THAT(picture.At(125, 25), IsColor(Color::White));
    EXPECT_THAT(picture.At(102, 2), IsColor(Color::Black));
}

// As a cloud of stars does: each has an alpha of its own, in every frame, and all are one draw call.
TEST_F(ImageTest, ImagesThatFadeAloneShareADrawCallAndAFadeOnlyRecoloursThem) {
    Step();
    // Other things on the screen are drawn too, so the images are measured by what they add to
    // this number.
    const int withoutImages = runtime.LastFrame().DrawCalls;
    const auto material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum_MultFAlpha(), board);
    std::vector<Ref<Image>> images;
    for (const float x : {0, 50, 100}) {
        // Cell (2, 2) is white, so over the black background a pixel's grey is the image's alpha.
        images.push_back(Image::Create(
            {.Control = At(x, 0, 50, 50), .Alpha = 0.75f, .FadesAlone = true, .Material = material, .Sprite = Cell(2, 2)}));
    }
    Step();

    // The count is static and includes fillings from before, so only its change can be checked.
    const std::uint64_t fillings = Engine::Graphic::Fillings();
    images[1]->SetAlpha(0.5f);
    images[2]->SetAlpha(0.25f);
    const Engine::Bitmap picture = Capture();

    EXPECT_EQ(runtime.LastFrame().DrawCalls, withoutImages + 1);
    EXPECT_EQ(Engine::Graphic::Fillings(), fillings);
    EXPECT_EQ(images[1]->Alpha(), 0.5f);
    // The fade is kept with each image. If it went to the material, the three would fade together.
    EXPECT_EQ(material->GetFloat(ShaderProps::Alpha), 1);
    // Each is the size of its sprite, 8 units square.
    EXPECT_THAT(picture.At(4, 4), IsColor(Color{0.75f, 0.75f, 0.75f}));
    EXPECT_THAT(picture.At(54, 4), IsColor(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(picture.At(104, 4), IsColor(Color{0.25f, 0.25f, 0.25f}));
}

// As a mission tag fades out under the umpire's message: its strip is recoloured in each frame, not filled anew.
TEST_F(ImageTest, AThreeSliceThatFadesAloneIsRecolouredAsItFades) {
    const auto material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum_MultFAlpha(), board);
    const auto bar = Image3Patch::Create({.Control = At(0, 0, 100, 50),
                                          .FadesAlone = true,
                                          .Material = material,
                                          .Sprites = {Cell(2, 2), Cell(2, 2), Cell(2, 2)}});
    Step();

    const std::uint64_t fillings = Engine::Graphic::Fillings();
    for (const float alpha : {0.75f, 0.5f}) {
        bar->SetAlpha(alpha);
        const Engine::Bitmap picture = Capture();
        EXPECT_EQ(Engine::Graphic::Fillings(), fillings) << alpha;
        // One point in each slice: the ends are 8 units wide, so 4 lies in the left one, 96 in the
        // right one and 50 in the centre.
        for (const int x : {4, 50, 96}) {
            EXPECT_THAT(picture.At(x, 4), IsColor(Color{alpha, alpha, alpha})) << alpha << ", " << x;
        }
    }
}

TEST_F(ImageTest, ThreeSlicesStretchTheirCentreAndHoldTheirHeight) {
    const auto bar =
        Image3Patch::Create({.Control = At(0, 0, 100, 50), .Sprites = {Cell(0, 0), Cell(1, 0), Cell(2, 0)}, .Texture = board});
    // The width is taken over, but the height of 70 is not: a three-slice stays as high as its
    // sprites, 8 units.
    bar->SetSizeDelta({200, 70});
    const Engine::Bitmap picture = Capture();

    EXPECT_EQ(bar->Height(), 8);
    // With ends of 8 units the centre of a bar 200 wide runs from 8 to 191. The points lie on both
    // sides of each seam.
    for (const auto& [x, column] : {std::pair{7, 0}, {8, 1}, {191, 1}, {192, 2}, {199, 2}}) {
        EXPECT_THAT(picture.At(x, 4), IsColor(CellColor(column, 0))) << x;
    }

    bar->SetWidth(5);
    // A width of 5 has no room for the two ends, so the bar is drawn at 8 + 8 = 16, with no
    // centre.
    EXPECT_EQ(bar->Bounds().Size(), Vector3(16, 8, 0));
}

TEST_F(ImageTest, NineSlicesKeepTheirCorners) {
    // The sprites are listed from the bottom row up, so the board's row 2 comes first.
    const Image9PatchSprites sprites{Cell(0, 2), Cell(1, 2), Cell(2, 2), Cell(0, 1), Cell(1, 1),
                                     Cell(2, 1), Cell(0, 0), Cell(1, 0), Cell(2, 0)};
    Image9Patch::Create({.Control = At(0, 0, 100, 100), .Sprites = sprites, .Texture = board});
    const Engine::Bitmap picture = Capture();

    // The same seams serve for both axes, as the control is square: 8 units of corner on each side
    // of 100.
    const std::pair<int, int> cells[] = {{7, 0}, {8, 1}, {91, 1}, {92, 2}};
    for (const auto& [x, column] : cells) {
        for (const auto& [y, row] : cells) {
            EXPECT_THAT(picture.At(x, y), IsColor(CellColor(column, row))) << x << ", " << y;
        }
    }

    // Without a size in the layout the control is as small as its corners allow, 8 + 8 each way.
    EXPECT_EQ(Image9Patch::Create({.Sprites = sprites, .Texture = board})->SizeDelta(), Vector2(16, 16));
    // With neither a texture nor a material there is nothing to draw from, and creation fails.
    EXPECT_THROW(Image9Patch::Create({.Sprites = sprites}), QdInvalidOperationException);
}

TEST_F(ImageTest, APillarboxContinuesItsEdgeColumns) {
    const auto banner = ImagePillarbox::Create(
        {.Control = {.Parent = view, .Layout = StretchTop()}, .Sprites = Sprite(10, 0, 20, 10), .Texture = board});
    const Engine::Bitmap picture = Capture();

    EXPECT_EQ(banner->Height(), 10);
    // The sprite is 20 units wide and sits in the middle of 390, from 185 to 205, with the seam
    // between columns 1 and 2 at 195. Outside it the edge columns go on, so column 1 reaches x = 0
    // and column 2 reaches 389.
    for (const auto& [x, column] : {std::pair{0, 1}, {190, 1}, {200, 2}, {389, 2}}) {
        EXPECT_THAT(picture.At(x, 4), IsColor(CellColor(column, 0))) << x;
    }
}

} // namespace

} // namespace Quandrel::Games
