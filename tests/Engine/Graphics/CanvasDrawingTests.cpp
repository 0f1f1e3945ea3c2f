#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Renderer/DrawList.h"
#include "Engine/Renderer/Renderer.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/KeptDrawList.h"
#include "Engine/Support/Pictures.h"
#include "Engine/Support/TemporaryResources.h"

#include <functional>
#include <optional>
#include <random>
#include <string>

namespace Quandrel::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Magenta{1, 0, 1};

class CanvasDrawingTest : public EngineTest {
protected:
    explicit CanvasDrawingTest(float pixelsPerUnit = 1, bool drawsEveryFrame = false)
        : EngineTest(pixelsPerUnit, drawsEveryFrame) {}

    Ref<Graphic> AddQuad(const Rect& area, const Ref<Material>& material, SceneObject* parent = nullptr) {
        return AddObject(area, parent)->AddComponent<QuadGraphic>(material);
    }

    /// The one at `place` in a row of small quads along the top, red and green in turn, each with a material of its own.
    Ref<Graphic> AddToRow(int place) {
        return AddQuad({static_cast<float>(place) * 30, 0, 20, 20}, ColorMaterial(place % 2 == 0 ? Red : Green));
    }

    static Ref<Material> Textured(const Ref<Texture>& texture, std::string_view shader = "AlphaSelfIllum") {
        const auto material = Make<Material>(Shader::Find(shader));
        material->SetMainTexture(texture);
        return material;
    }
};

TEST_F(CanvasDrawingTest, LaterSiblingsBlendOverEarlierOnesUnlessTheirCanvasIsOff) {
    AddQuad({0, 0, 100, 100}, ColorMaterial(Red));
    const auto veil = AddQuad({50, 0, 100, 100}, ColorMaterial(Blue));
    veil->DrawMaterial()->SetFloat("_Alpha", 0.5f);

    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(49, 99), IsColor(Red));
    EXPECT_THAT(picture.At(50, 99), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At(50, 100), IsColor(Color::Black));

    veil->Owner().AddComponent<Canvas>()->SetSwitchedOn(false);
    EXPECT_THAT(Capture().At(50, 50), IsColor(Red));
}

/// Frames drawn one after another, as in a window.
class CanvasFramesTest : public CanvasDrawingTest {
protected:
    CanvasFramesTest() : CanvasDrawingTest(1, true) {}
};

// A background over the whole screen is kept from frame to frame under what changes over it, and is drawn anew once it
// changes itself, also while it is kept.
TEST_F(CanvasFramesTest, AFrameThatBeginsAsTheLastOneDidGoesOnFromItsPicture) {
    const auto background = AddQuad({0, 0, 390, 844}, ColorMaterial(Red));
    const auto layer = AddQuad({0, 0, 390, 844}, ColorMaterial(Blue));
    layer->DrawMaterial()->SetFloat("_Alpha", 0.5f);
    const auto mark = AddObject({0, 0, 10, 10});
    mark->AddComponent<QuadGraphic>(ColorMaterial(Green));

    const Color mixed{0.5f, 0, 0.5f};
    // A frame for each place, and some again, so that one frame goes on from the start that the one before it kept.
    const std::array places{0, 100, 200};
    for (const int x : {0, 100, 200, 0, 0, 0, 100}) {
        mark->Transform().SetAnchoredPosition({x + 5, -5});
        const Bitmap picture = Capture();
        for (const int place : places) {
            EXPECT_THAT(picture.At(place + 5, 5), IsColor(place == x ? Green : mixed)) << x << " " << place;
        }
    }

    background->DrawMaterial()->SetFloat("_Alpha", 0.0f);
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color{0, 0, 0.5f}));
    layer->DrawMaterial()->SetFloat("_Alpha", 1.0f);
    EXPECT_THAT(Capture().At(50, 50), IsColor(Blue));
}

// Where a frame differs from the last one in a few places, only they are drawn again, over the last frame's picture: where a
// mark was, or one that went, what lies under it shows again; a mark within a clip stays within it; the rest stays as drawn.
TEST_F(CanvasFramesTest, AFrameThatChangesInAFewPlacesIsDrawnAgainThereAlone) {
    AddQuad({0, 0, 390, 844}, ColorMaterial(Red));
    AddQuad({0, 0, 390, 844}, ColorMaterial(Blue))->DrawMaterial()->SetFloat("_Alpha", 0.5f);
    const auto mark = AddObject({0, 0, 10, 10});
    mark->AddComponent<QuadGraphic>(ColorMaterial(Green));
    const auto spot = AddObject({0, 400, 10, 10});
    spot->AddComponent<QuadGraphic>(ColorMaterial(Green));
    const auto window = AddObject({300, 700, 50, 50});
    window->SetClips(true);
    const auto clipped = AddObject({0, 0, 10, 10}, window.Get());
    clipped->AddComponent<QuadGraphic>(ColorMaterial(Green));

    const Color mixed{0.5f, 0, 0.5f};
    const auto shows = [&](bool isThere) { return IsColor(isThere ? Green : mixed); };
    for (const int x : {0, 100, 200, 200, 100, 0}) {
        mark->Transform().SetAnchoredPosition({x + 5, -5});
        spot->SetActive(x != 100);
        // Half out of its clip on the left, then on the right, then all out.
        clipped->Transform().SetAnchoredPosition({x / 2, -5});
        const Bitmap picture = Capture();
        for (const int place : {0, 100, 200}) {
            EXPECT_THAT(picture.At(place + 5, 5), shows(place == x)) << x << " " << place;
        }
        EXPECT_THAT(picture.At(5, 405), shows(x != 100)) << x;
        EXPECT_THAT(picture.At(301, 705), shows(x == 0)) << x;
        EXPECT_THAT(picture.At(348, 705), shows(x == 100)) << x;
        EXPECT_THAT(picture.At(298, 705), shows(false)) << x;
        EXPECT_THAT(picture.At(352, 705), shows(false)) << x;
        EXPECT_THAT(picture.At(200, 600), shows(false)) << x;
    }
}

TEST_F(CanvasDrawingTest, DrawsTheGraphicsAndCanvasesThatAnObjectHoldsNowAndOnlyThose) {
    const auto object = AddObject({0, 0, 100, 100});
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Black));

    const auto red = object->AddComponent<QuadGraphic>(ColorMaterial(Red));
    const auto blue = object->AddComponent<QuadGraphic>(ColorMaterial(Blue));
    EXPECT_THAT(Capture().At(50, 50), IsColor(Blue));
    blue->Destroy();
    Step();
    EXPECT_THAT(Capture().At(50, 50), IsColor(Red));

    const auto off = object->AddComponent<Canvas>();
    off->SetSwitchedOn(false);
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Black));
    off->Destroy();
    Step();
    EXPECT_THAT(Capture().At(50, 50), IsColor(Red));

    red->Destroy();
    Step();
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Black));
    object->AddComponent<QuadGraphic>(ColorMaterial(Green));
    EXPECT_THAT(Capture().At(50, 50), IsColor(Green));
}

TEST_F(CanvasDrawingTest, ClipsNestAndSpareAGraphicThatIsNotClippable) {
    const auto outer = AddObject({0, 0, 100, 100});
    const auto inner = AddObject({50, 50, 100, 100}, outer.Get());
    outer->SetClips(true);
    inner->SetClips(true);
    AddQuad({-50, -50, 200, 200}, ColorMaterial(Red), inner.Get());
    AddQuad({200, 200, 10, 10}, ColorMaterial(Green), inner.Get())->SetClippable(false);

    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(50, 99), IsColor(Red));
    EXPECT_THAT(picture.At(48, 75), IsColor(Color::Black));
    EXPECT_THAT(picture.At(75, 101), IsColor(Color::Black));
    EXPECT_THAT(picture.At(255, 255), IsColor(Green));
}

TEST_F(CanvasDrawingTest, PlainShadersDoWhatTheirNamesSay) {
    const auto texture = Texture::Solid("orange", {1, 0.5f, 0, 0.5f});
    const float grey = 0.299f + 0.587f / 2;
    const std::pair<const char*, Color> cases[] = {{"SelfIllum", {1, 0.5f, 0}},
                                                   {"SelfIllum_MultF", {0.5f, 0.25f, 0}},
                                                   {"SelfIllum_MultF4_MultF", {0.25f, 0.5f, 0}},
                                                   {"SelfIllum_Desaturate", {grey, grey, grey}},
                                                   {"AlphaSelfIllum", {0.5f, 0.25f, 0}},
                                                   {"AlphaSelfIllum_MultFAlpha", {0.25f, 0.125f, 0}},
                                                   {"AlphaSelfIllum_MultF4", {0.25f, 0.5f, 0}},
                                                   {"AlphaSelfIllum_MultF3_MultFAlpha", {0.125f, 0.25f, 0}},
                                                   {"AlphaSelfIllum_MultF_MultFAlpha", {0.125f, 0.0625f, 0}},
                                                   {"AlphaSelfIllum_Monochrome", {grey / 4, grey / 4, grey / 4}},
                                                   {"AlphaSelfIllum_Monochrome_MultFAlpha", {grey / 8, grey / 8, grey / 8}},
                                                   {"AlphaSelfIllum_LerpRF3F3", {0, 0, 0.5f}},
                                                   {"ColorConstant", {0.5f, 1, 1}},
                                                   {"ColorConstant_MultTexAlpha", {0.25f, 0.5f, 0.5f}},
                                                   {"ColorConstant_MultTexAlpha_MultFAlpha", {0.125f, 0.25f, 0.25f}},
                                                   {"VertexColored_MultFAlpha", {0.5f, 0.5f, 0.5f}},
                                                   {"Custom/Circle", {0.25f, 0.5f, 0.5f}},
                                                   {"Custom/Checkerboard", Blue}};

    const auto material = Textured(texture);
    material->SetColor("_Color", {0.5f, 2, 1});
    material->SetColor("_Color2", Blue);
    material->SetFloat("_Alpha", 0.5f);
    material->SetFloat("_Multiplier", 0.5f);
    material->SetFloat("_Darken", 2);
    material->SetFloat("_Desaturation", 1);
    AddQuad({0, 0, 80, 80}, material);

    for (const auto& [shader, color] : cases) {
        material->SetShader(Shader::Find(shader));
        EXPECT_THAT(Capture().At(35, 35), IsColor(color)) << shader;
    }
}

TEST_F(CanvasDrawingTest, APictureIsUprightAndItsEdgeHasNoDarkFringe) {
    const TemporaryResources resources;
    resources.AddPicture("Half", {1, 2, {255, 255, 255, 255, 0, 0, 0, 0}});
    AddQuad({0, 0, 100, 100}, ColorMaterial(Red));
    AddQuad({0, 0, 100, 100}, Textured(Texture::Load("Half")));

    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(50, 0), IsColor(Color::White));
    EXPECT_THAT(picture.At(50, 50), IsColor(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(picture.At(50, 99), IsColor(Red));
}

// A screen made anew loads its pictures as new textures: the device's copy of the one that has gone serves them.
TEST_F(CanvasDrawingTest, APictureLoadedAgainAfterItsTextureHasGoneIsDrawnAsBeforeInTheFramesAfter) {
    const TemporaryResources resources;
    resources.AddPicture("Half", {1, 2, {255, 255, 255, 255, 0, 0, 0, 0}});
    resources.AddPicture("Other", {1, 1, {0, 0, 255, 255}});
    AddQuad({0, 0, 100, 100}, ColorMaterial(Red));
    const Ref<Graphic> quad = AddQuad({0, 0, 100, 100}, Textured(Texture::Load("Half")));
    const Ref<Graphic> other = AddQuad({100, 0, 10, 10}, Textured(Texture::Load("Other")));
    Capture();

    quad->DrawMaterial()->SetMainTexture(Texture::Load("Half"));
    other->DrawMaterial()->SetMainTexture(Texture::Load("Half"));
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap picture = Capture();
        EXPECT_THAT(picture.At(50, 0), IsColor(Color::White));
        EXPECT_THAT(picture.At(50, 50), IsColor(Color{1, 0.5f, 0.5f}));
        EXPECT_THAT(picture.At(105, 1), IsColor(Color::White));
    }
}

TEST_F(CanvasDrawingTest, ATiledTextureRepeatsAndShowsLaterWrites) {
    const auto texture = Texture::FromBitmap("pair", {2, 1, {255, 0, 0, 255, 0, 255, 0, 255}});
    AddQuad({0, 0, 204, 10}, Textured(texture))->DrawMaterial()->SetTextureTiling("_MainTex", {2, 1});
    EXPECT_THAT(Capture().At(127, 5), IsColor(Red));

    texture->Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{0, 0, 255, 255});
    EXPECT_THAT(Capture().At(127, 5), IsColor(Blue));
}

TEST_F(CanvasDrawingTest, ABlockWrittenDownwardsLandsTurnedOver) {
    const auto column = Make<Texture>("column", 1, 2);
    AddQuad({0, 0, 10, 20}, Textured(column, "SelfIllum"));
    constexpr std::array<std::uint8_t, 8> redOverBlue{255, 0, 0, 255, 0, 0, 255, 255};

    column->Write(0, 0, 1, 2, redOverBlue);
    const Bitmap upwards = Capture();
    column->Write(0, 0, 1, 2, redOverBlue, Texture::Rows::Downwards);
    const Bitmap downwards = Capture();

    EXPECT_THAT(upwards.At(5, 18), IsColor(Red));
    EXPECT_THAT(upwards.At(5, 1), IsColor(Blue));
    EXPECT_THAT(downwards.At(5, 18), IsColor(Blue));
    EXPECT_THAT(downwards.At(5, 1), IsColor(Red));
}

/// A one-byte texture, as glyphs are kept in, drawn over 20 x 20 units: a texel's colour shows near its corner.
class OneByteDrawing : public CanvasDrawingTest {
public:
    void TestBody() override {}

    Bitmap Draw(const Ref<Texture>& texture) {
        if (!quad) {
            quad = AddQuad({0, 0, 20, 20}, Textured(texture, "SelfIllum"));
        }
        return Capture();
    }

    /// Top left, top right, bottom left and bottom right.
    static std::vector<Color> Corners(const Bitmap& picture) {
        return {picture.At(2, 2), picture.At(17, 2), picture.At(2, 17), picture.At(17, 17)};
    }

private:
    Ref<Graphic> quad;
};

TEST(OneByteTextureTest, ShowsBlocksWrittenAfterTheDeviceTookItAndOutlivesThatDevice) {
    const auto texture = Make<Texture>("glyphs", 2, 2, PixelFormat::Red);
    texture->Clear();
    std::vector<std::vector<Color>> first;
    {
        OneByteDrawing drawing;
        first.push_back(OneByteDrawing::Corners(drawing.Draw(texture)));
        texture->Write(1, 0, 1, 1, std::array<std::uint8_t, 1>{255});
        first.push_back(OneByteDrawing::Corners(drawing.Draw(texture)));
        texture->Write(0, 0, 1, 2, std::array<std::uint8_t, 2>{255, 0}, Texture::Rows::Downwards);
        first.push_back(OneByteDrawing::Corners(drawing.Draw(texture)));
    }
    EXPECT_THAT(first[0], testing::Each(IsColor(Color::Black)));
    EXPECT_THAT(first[1], ElementsAre(IsColor(Color::Black), IsColor(Color::Black), IsColor(Color::Black), IsColor(Red)));
    EXPECT_THAT(first[2], ElementsAre(IsColor(Red), IsColor(Color::Black), IsColor(Color::Black), IsColor(Red)));

    // The next device starts from what the last one held, and takes later blocks on top of it.
    texture->Write(1, 1, 1, 1, std::array<std::uint8_t, 1>{255});
    OneByteDrawing next;
    EXPECT_THAT(OneByteDrawing::Corners(next.Draw(texture)),
                ElementsAre(IsColor(Red), IsColor(Red), IsColor(Color::Black), IsColor(Red)));
    texture->Write(0, 0, 2, 1, std::array<std::uint8_t, 2>{0, 0});
    EXPECT_THAT(OneByteDrawing::Corners(next.Draw(texture)),
                ElementsAre(IsColor(Red), IsColor(Red), IsColor(Color::Black), IsColor(Color::Black)));
}

TEST_F(CanvasDrawingTest, TheBlurSoftensAndDarkensOnlyWhatIsBehindIt) {
    AddQuad({0, 0, 200, 400}, ColorMaterial(Color::White));
    const auto blur = Make<Material>(Shader::Find("Custom/GaussianBlur"));
    blur->SetFloat("_Darken", 0.8f);
    const auto veil = AddQuad({0, 0, 390, 844}, blur);
    AddQuad({190, 300, 20, 20}, ColorMaterial(Green));

    const Bitmap blurred = Capture();
    EXPECT_THAT(blurred.At(100, 100), IsColor(Color{0.8f, 0.8f, 0.8f}));
    EXPECT_NEAR(blurred.At(195, 100).r, 0.65f, 0.1f);
    EXPECT_NEAR(blurred.At(100, 404).r, 0.15f, 0.1f);
    EXPECT_THAT(blurred.At(190, 300), IsColor(Green));

    // Its working pictures go with a frame that blurs nothing, and come again with the next one that does.
    veil->Owner().SetActive(false);
    EXPECT_THAT(Capture().At(100, 100), IsColor(Color::White));
    veil->Owner().SetActive(true);
    EXPECT_EQ(Capture().Bytes, blurred.Bytes);

    blur->SetFloat("_KernelSize", 0);
    EXPECT_THAT(Capture().At(200, 100), IsColor(Color::Black));
}

TEST_F(CanvasDrawingTest, ACaptureKeepsThePictureAndLeavesItselfOut) {
    const auto subject = AddQuad({0, 0, 100, 100}, ColorMaterial(Red));
    const auto still = Make<Texture>("still", 390, 844);
    AddQuad({0, 0, 390, 844}, Textured(still, "SelfIllum"));
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Black));

    runtime.CaptureInto(*still);
    subject->Owner().Destroy();

    EXPECT_THAT(Capture().At(50, 50), IsColor(Red));
}

TEST_F(CanvasDrawingTest, EqualMaterialsShareADrawCallAndUnchangedMeshesAreKept) {
    const auto first = AddQuad({0, 0, 10, 10}, ColorMaterial(Red));
    AddQuad({10, 0, 10, 10}, ColorMaterial(Red));
    AddQuad({-50, 0, 10, 10}, ColorMaterial(Green));
    AddQuad({20, 0, 10, 10}, ColorMaterial(Green))->DrawMaterial()->SetFloat("_Alpha", 0);
    AddQuad({30, 0, 10, 10}, first->DrawMaterial());
    AddQuad({40, 0, 10, 10}, ColorMaterial(Blue));
    Step();
    EXPECT_EQ(runtime.LastFrame().DrawCalls, 2);

    // A value that only restates the default still matches.
    AddQuad({50, 0, 10, 10}, ColorMaterial(Blue))->DrawMaterial()->SetFloat("_Alpha", 1);
    AddQuad({60, 0, 10, 10}, ColorMaterial(Blue))->DrawMaterial()->SetFloat("_Alpha", 0.5f);
    Step();
    EXPECT_EQ(runtime.LastFrame().DrawCalls, 3);

    first->Transform().SetAnchoredPosition({50, -50});
    first->DrawMaterial()->SetFloat("_Alpha", 0.5f);
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);

    first->Transform().SetSizeDelta({20, 20});
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 1);
}

TEST_F(CanvasDrawingTest, AMeshKeepsItsWorldSpaceVerticesUntilItsMeshOrItsPlaceChanges) {
    const auto parent = AddObject({0, 0, 100, 100});
    const auto quad = AddQuad({10, 10, 20, 20}, ColorMaterial(Red), parent.Get());
    AddQuad({200, 0, 10, 10}, ColorMaterial(Green));
    const auto firstVertex = [] {
        DrawList list;
        list.Build();
        return std::pair(list.Geometry().Vertices.front(), list.MeshesMoved());
    };
    const auto [before, movedAtFirst] = firstVertex();
    EXPECT_EQ(movedAtFirst, 2);
    EXPECT_EQ(firstVertex().second, 0);

    // Through a parent, which leaves the graphic's own transform as it was.
    parent->Transform().SetAnchoredPosition(parent->Transform().AnchoredPosition() + Vector2(30, -5));
    const auto [moved, movedByParent] = firstVertex();
    EXPECT_EQ(movedByParent, 1);
    EXPECT_THAT(moved.Position, IsNear(before.Position + Vector3(30, -5, 0)));
    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(15, 20), IsColor(Color::Black));
    EXPECT_THAT(picture.At(45, 20), IsColor(Red));

    // A mesh filled anew, in the same place.
    quad->SetTint(Blue);
    const auto [tinted, movedByTint] = firstVertex();
    EXPECT_EQ(movedByTint, 1);
    EXPECT_THAT(tinted.Position, IsNear(moved.Position));
    EXPECT_THAT(tinted.Tint, IsColor(Blue));
}

TEST_F(CanvasDrawingTest, AMeshOutOfSightIsMovedIntoWorldSpaceOnlyOnceItComesIntoSight) {
    const auto window = AddObject({0, 0, 100, 100});
    window->SetClips(true);
    const auto quad = AddQuad({150, 10, 20, 20}, ColorMaterial(Red), window.Get());
    AddQuad({200, 0, 10, 10}, ColorMaterial(Green));
    const auto meshesMoved = [] {
        DrawList list;
        list.Build();
        return list.MeshesMoved();
    };
    EXPECT_EQ(meshesMoved(), 1);

    // Filled anew while hidden, then brought into the window: drawn at its new size in its new place.
    quad->Transform().SetSizeDelta({30, 30});
    EXPECT_EQ(meshesMoved(), 0);
    quad->Transform().SetAnchoredPosition(quad->Transform().AnchoredPosition() - Vector2(140, 0));
    EXPECT_EQ(meshesMoved(), 1);
    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(8, 20), IsColor(Red));
    EXPECT_THAT(picture.At(33, 33), IsColor(Red));
    EXPECT_THAT(picture.At(38, 20), IsColor(Color::Black));
    EXPECT_EQ(meshesMoved(), 0);
}

/// Two quads side by side in one mesh.
class PairGraphic final : public Graphic {
    void FillMesh(Mesh& mesh) override {
        const Rect whole = Transform().Rectangle();
        const float half = whole.width / 2;
        mesh.AddQuad({whole.x, whole.y, half, whole.height}, {0, 0, 1, 1}, Tint());
        mesh.AddQuad({whole.x + half, whole.y, half, whole.height}, {0, 0, 1, 1}, Tint());
    }
};

TEST_F(CanvasDrawingTest, AListBuiltAgainHoldsWhatAListBuiltAnewDoes) {
    const auto parent = AddObject({0, 0, 100, 100});
    const auto first = AddQuad({10, 10, 20, 20}, ColorMaterial(Red), parent.Get());
    const auto second = AddQuad({200, 0, 10, 10}, ColorMaterial(Green));
    // Joins the first one's draw call while it draws like it and nothing between them covers it.
    const auto third = AddQuad({50, 50, 20, 20}, ColorMaterial(Red), parent.Get());
    third->Owner().SetSiblingIndex(2);
    DrawList kept;

    ExpectLikeANewList(kept, "at first");
    ExpectLikeANewList(kept, "unchanged");
    parent->Transform().SetAnchoredPosition({60, -60});
    ExpectLikeANewList(kept, "moved");
    third->DrawMaterial()->SetColor("_Color", Blue);
    ExpectLikeANewList(kept, "with one that no longer draws like the one it joined");
    third->DrawMaterial()->SetColor("_Color", Red);
    ExpectLikeANewList(kept, "drawing like it again");
    const auto between = AddQuad({150, 150, 10, 10}, ColorMaterial(Green), parent.Get());
    between->Owner().SetSiblingIndex(1);
    ExpectLikeANewList(kept, "with another between them");
    between->Transform().SetAnchoredPosition(third->Transform().AnchoredPosition());
    ExpectLikeANewList(kept, "with the one between them moved over the one that joined");
    between->Transform().SetAnchoredPosition({150, 150});
    ExpectLikeANewList(kept, "and away again");
    between->DrawMaterial()->SetFloat("_Alpha", 0.5f);
    between->Transform().SetAnchoredPosition(third->Transform().AnchoredPosition());
    ExpectLikeANewList(kept, "with the one between them fading as it moves over the one that joined");
    ExpectLikeANewList(kept, "unchanged since");
    between->DrawMaterial()->SetFloat("_Alpha", 1);
    between->Transform().SetAnchoredPosition({150, 150});
    ExpectLikeANewList(kept, "and away again as it comes back");
    AddQuad({0, 300, 30, 30}, ColorMaterial(Blue))->Owner().SetSiblingIndex(0);
    ExpectLikeANewList(kept, "with a new one before the others");
    first->Owner().SetActive(false);
    ExpectLikeANewList(kept, "with one hidden");
    first->Owner().SetActive(true);
    second->SetTint(Blue);
    ExpectLikeANewList(kept, "shown again and tinted");
    second->Owner().Destroy();
    Step();
    ExpectLikeANewList(kept, "with the last one gone");

    // A frame of fewer meshes with as many vertices as theirs, between two frames of the same meshes.
    const auto pair = AddObject({0, 400, 40, 20})->AddComponent<PairGraphic>();
    pair->Owner().SetSiblingIndex(0);
    parent->SetActive(false);
    ExpectLikeANewList(kept, "with a larger mesh in their place");
    pair->Owner().SetActive(false);
    parent->SetActive(true);
    ExpectLikeANewList(kept, "with them back in their place");
}

TEST_F(CanvasDrawingTest, AListBuiltAgainFrameAfterFrameAsThingsMoveAndChangeHoldsWhatAListBuiltAnewDoes) {
    const std::vector<Ref<Material>> materials = {ColorMaterial(Red), ColorMaterial(Green), ColorMaterial(Blue)};
    std::vector<Ref<Graphic>> quads;
    for (int i = 0; i < 24; ++i) {
        const float x = static_cast<float>(i % 6) * 17.3f;
        const float y = static_cast<float>(i / 6) * 19.1f;
        quads.push_back(AddQuad({x, y, 21.7f, 23.3f}, materials[static_cast<std::size_t>(i) % materials.size()]));
    }
    std::mt19937 random(7);
    const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    const auto offset = [&random] { return std::uniform_real_distribution<float>(-6.3f, 6.3f)(random); };
    DrawList kept;
    for (int frame = 0; frame < 300; ++frame) {
        // Mostly small moves, which the list follows while nothing that they touch joins otherwise, and now and then
        // another look, order or visibility.
        for (int change = 0; change < 3; ++change) {
            Graphic& quad = *quads[pick(quads.size())];
            switch (pick(10)) {
            case 0: quad.SetDrawMaterial(materials[pick(materials.size())]); break;
            case 1: materials[pick(materials.size())]->SetFloat("_Alpha", pick(2) == 0 ? 1.0f : 0.5f); break;
            case 2: quad.Owner().SetSiblingIndex(static_cast<int>(pick(quads.size()))); break;
            case 3: quad.Owner().SetActive(!quad.Owner().IsActiveInHierarchy()); break;
            case 4: quad.Transform().SetSizeDelta(quad.Transform().SizeDelta() + Vector2(offset(), offset())); break;
            default: quad.Transform().SetAnchoredPosition(quad.Transform().AnchoredPosition() + Vector2(offset(), offset()));
            }
        }
        ExpectLikeANewList(kept, "frame " + std::to_string(frame));
        if (HasFailure()) {
            break;
        }
    }
}

// The steps are taken only in some frames, as a window takes them and a headless run does not: a list that was built again
// in the frames between, as things moved, some of them beyond what it remembers of its writes, still fingerprints each step
// as a list built anew does.
TEST_F(CanvasDrawingTest, AListWhoseStepsAreTakenNowAndThenFingerprintsThemAsAListBuiltAnewDoes) {
    const std::vector<Ref<Material>> materials = {ColorMaterial(Red), ColorMaterial(Green)};
    std::vector<Ref<Graphic>> quads;
    for (int i = 0; i < 12; ++i) {
        quads.push_back(AddQuad({static_cast<float>(i) * 23.1f, 11.7f, 21.7f, 23.3f}, materials[i % 2 == 0 ? 0 : 1]));
    }
    DrawList kept;
    std::mt19937 random(11);
    for (const int buildsBetween : {0, 1, 2, 7, 8, 9, 30}) {
        for (int round = 0; round < 4; ++round) {
            for (int build = 0; build < buildsBetween; ++build) {
                Graphic& quad = *quads[std::uniform_int_distribution<std::size_t>(0, quads.size() - 1)(random)];
                quad.Transform().SetAnchoredPosition(quad.Transform().AnchoredPosition() + Vector2(0.5f, -0.25f));
                kept.Build();
            }
            ExpectLikeANewList(kept, std::to_string(buildsBetween) + " builds between, round " + std::to_string(round));
        }
    }
}

/// A row of quads across its rectangle, as many as it is given.
class StripGraphic final : public Graphic {
public:
    void SetQuads(int count) {
        quads = count;
        InvalidateMesh();
    }

private:
    void FillMesh(Mesh& mesh) override {
        const Rect whole = Transform().Rectangle();
        const float width = whole.width / static_cast<float>(quads);
        for (int i = 0; i < quads; ++i) {
            mesh.AddQuad({whole.x + static_cast<float>(i) * width, whole.y, width * 0.8f, whole.height}, {0, 0, 1, 1}, Tint());
        }
    }

    int quads = 1;
};

// Meshes that grow and shrink, come and go, are made and destroyed, and take other materials or see theirs change, while most
// stay as they were: each frame's list draws the same vertices in the same draw calls as a list built anew, though draw calls
// come, go, part and join before others that are kept.
TEST_F(CanvasDrawingTest, AListBuiltAgainAsMeshesGrowShrinkComeAndGoDrawsWhatAListBuiltAnewDraws) {
    // The last draws like the first until its alpha is changed.
    const std::vector<Ref<Material>> materials = {ColorMaterial(Red), ColorMaterial(Green), ColorMaterial(Red)};
    std::vector<Ref<StripGraphic>> strips;
    std::mt19937 random(5);
    const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    const auto addStrip = [&] {
        const auto at = static_cast<float>(pick(12));
        strips.push_back(AddObject({at * 29.0f, at * 13.0f + static_cast<float>(pick(5)), 80, 12})->AddComponent<StripGraphic>());
        strips.back()->SetDrawMaterial(materials[pick(materials.size())]);
        strips.back()->SetQuads(static_cast<int>(1 + pick(6)));
    };
    for (int i = 0; i < 30; ++i) {
        addStrip();
    }
    DrawList kept;
    for (int frame = 0; frame < 200; ++frame) {
        for (int change = 0; change < 2; ++change) {
            const std::size_t i = pick(strips.size());
            StripGraphic& strip = *strips[i];
            switch (pick(11)) {
            case 0: strip.Owner().SetActive(!strip.Owner().IsActive()); break;
            case 1:
                strip.Owner().Destroy();
                strips.erase(strips.begin() + static_cast<std::ptrdiff_t>(i));
                addStrip();
                break;
            case 2: strip.Owner().SetSiblingIndex(static_cast<int>(pick(strips.size()))); break;
            case 3: strip.SetTint(pick(2) == 0 ? Blue : Color::White); break;
            case 4: strip.SetDrawMaterial(materials[pick(materials.size())]); break;
            case 5: materials[pick(materials.size())]->SetFloat("_Alpha", pick(2) == 0 ? 1.0f : 0.5f); break;
            case 6: {
                // Moved as it fades, over others or away from them, with a material of its own that may draw like theirs.
                const Vector2 by(static_cast<float>(pick(81)) - 40, static_cast<float>(pick(41)) - 20);
                strip.Transform().SetAnchoredPosition(strip.Transform().AnchoredPosition() + by);
                const Ref<Material> own = ColorMaterial(pick(2) == 0 ? Red : Green);
                own->SetFloat("_Alpha", pick(2) == 0 ? 1.0f : 0.5f);
                strip.SetDrawMaterial(own);
                break;
            }
            default: strip.SetQuads(static_cast<int>(1 + pick(12)));
            }
        }
        Step();
        ExpectLikeANewList(kept, "frame " + std::to_string(frame));
        // A frame like the last keeps what the last one found.
        ExpectLikeANewList(kept, "frame " + std::to_string(frame) + " again");
        if (HasFailure()) {
            break;
        }
    }
}

// What nothing has touched since the last frame, under the clip that it had then, is taken as that frame found it, and only
// the objects above a change, and the changed ones, are walked again: their place, activity, children, graphics, clips and
// meshes, and the materials of their meshes, whether they were drawn or left out.
TEST_F(CanvasDrawingTest, AListBuiltAgainWalksOnlyWhatChangedAndHoldsWhatAListBuiltAnewDoes) {
    const auto panel = AddObject({0, 0, 200, 200});
    panel->SetClips(true);
    const auto first = AddQuad({10, 10, 40, 40}, ColorMaterial(Red), panel.Get());
    const auto unseen = AddQuad({60, 10, 40, 40}, ColorMaterial(Green), panel.Get());
    unseen->DrawMaterial()->SetFloat("_Alpha", 0);
    const auto group = AddObject({10, 100, 150, 150}, panel.Get());
    const auto inner = AddQuad({0, 0, 40, 40}, ColorMaterial(Blue), group.Get());
    // Joins the first one's draw call.
    const auto last = AddQuad({60, 0, 40, 40}, ColorMaterial(Red), group.Get());
    const auto after = AddQuad({300, 300, 20, 20}, ColorMaterial(Green));
    DrawList kept;
    ExpectLikeANewList(kept, "at first");

    const struct {
        std::string Step;
        std::function<void()> Change;
        int Walked; ///< Of the eight objects, the root canvas's and seven below it.
    } steps[] = {
        {"unchanged", [] {}, 0},
        {"with a group moved", [&] { group->Transform().SetAnchoredPosition({100, -180}); }, 5},
        {"with one left out shown", [&] { unseen->DrawMaterial()->SetFloat("_Alpha", 1); }, 3},
        {"and left out again", [&] { unseen->DrawMaterial()->SetFloat("_Alpha", 0); }, 3},
        {"unclipped", [&] { panel->SetClips(false); }, 7},
        {"with one inside hidden", [&] { inner->Owner().SetActive(false); }, 3},
        {"shown again before the other", [&] { inner->Owner().SetActive(true); }, 4},
        {"after it", [&] { inner->Owner().SetAsLastSibling(); }, 4},
        {"moved out of its group", [&] { inner->Owner().SetParent(panel.Get()); }, 4},
        {"tinted", [&] { first->SetTint(Blue); }, 3},
        {"with another material", [&] { first->SetDrawMaterial(ColorMaterial(Green)); }, 3},
        {"switched off", [&] { first->SetSwitchedOn(false); }, 3},
        {"clipped again", [&] { panel->SetClips(true); }, 7},
        {"with one not clippable", [&] { last->SetClippable(false); }, 4},
        {"with one more in the group", [&] { AddQuad({0, 60, 20, 20}, ColorMaterial(Blue), group.Get()); }, 4},
        {"with the last one resized", [&] { after->Owner().Transform().SetSizeDelta({30, 30}); }, 2},
        {"unchanged since", [] {}, 0},
    };
    for (const auto& [step, change, walked] : steps) {
        change();
        ExpectLikeANewList(kept, step);
        EXPECT_EQ(kept.ObjectsWalked(), walked) << step;
    }
}

// A shadow that fades in the world in every frame leaves the canvas over it taken as it was, its meshes not asked again,
// until a material that the canvas draws with changes.
TEST_F(CanvasDrawingTest, AMaterialChangedInTheWorldLeavesAnUntouchedCanvasAsItWas) {
    const auto panel = AddObject({0, 0, 200, 200});
    const auto shown = AddQuad({10, 10, 40, 40}, ColorMaterial(Red), panel.Get());
    AddQuad({60, 10, 40, 40}, ColorMaterial(Green), panel.Get());
    const auto shadow = ColorMaterial(Blue);
    CreatePrimitive(PrimitiveShape::Quad)->GetComponent<MeshGraphic>()->SetDrawMaterial(shadow);
    DrawList kept;
    ExpectLikeANewList(kept, "at first");

    const struct {
        std::string Step;
        std::function<void()> Change;
        int Asked;
        int Walked; ///< Of the four objects, the root canvas's and three below it.
    } steps[] = {
        {"unchanged", [] {}, 0, 0},
        {"with the world's material faded", [&] { shadow->SetFloat("_Alpha", 0.5f); }, 0, 0},
        {"with a new material", [] { ColorMaterial(Green)->SetFloat("_Alpha", 0.5f); }, 0, 0},
        {"with the canvas's material faded", [&] { shown->DrawMaterial()->SetFloat("_Alpha", 0.5f); }, 2, 3},
        {"and both",
         [&] {
             shadow->SetFloat("_Alpha", 1);
             shown->DrawMaterial()->SetFloat("_Alpha", 1);
         },
         2, 3},
        {"unchanged since", [] {}, 0, 0},
    };
    for (const auto& [step, change, asked, walked] : steps) {
        change();
        ExpectLikeANewList(kept, step);
        EXPECT_EQ(kept.MeshesAsked(), asked) << step;
        EXPECT_EQ(kept.ObjectsWalked(), walked) << step;
    }
}

// A world that gains or loses a draw call, as it does when the ball's shadow comes and goes, leaves the canvases over it
// taken as they were, and so does a canvas for those drawn after it: each pass keeps its own runs and batches.
TEST_F(CanvasDrawingTest, APassThatGainsOrLosesADrawCallLeavesTheOthersJoinsAsTheyWere) {
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->LayerMask = Layers::MaskOf(0);
    CreatePrimitive(PrimitiveShape::Quad)->GetComponent<MeshGraphic>()->SetDrawMaterial(ColorMaterial(Blue));
    const auto shadow = CreatePrimitive(PrimitiveShape::Quad);
    shadow->GetComponent<MeshGraphic>()->SetDrawMaterial(ColorMaterial(Green));
    for (int i = 0; i < 4; ++i) {
        AddToRow(i);
    }
    const auto popup = SceneObject::Create("Popup");
    popup->SetLayer(root->Layer());
    popup->AddComponent<Canvas>()->FitTo(*guiCamera, 844);
    AddQuad({0, 100, 20, 20}, ColorMaterial(Blue), popup.Get());
    AddQuad({30, 100, 20, 20}, ColorMaterial(Red), popup.Get());
    DrawList kept;
    ExpectLikeANewList(kept, "at first");
    ASSERT_EQ(kept.Passes().size(), 4U);

    Ref<Graphic> added;
    // Of the canvases' six meshes and the one added, those whose draw call was looked for: a world mesh's is decided by the
    // draw call before it alone.
    const SearchingStep steps[] = {
        {"unchanged", [] {}, 0},
        {"with the shadow hidden", [&] { shadow->SetActive(false); }, 0},
        {"and shown again", [&] { shadow->SetActive(true); }, 0},
        {"with one more on the first canvas", [&] { added = AddQuad({200, 0, 20, 20}, ColorMaterial(Blue)); }, 1},
        {"and it hidden", [&] { added->Owner().SetActive(false); }, 0},
        {"with the shadow hidden as it is shown",
         [&] {
             shadow->SetActive(false);
             added->Owner().SetActive(true);
         },
         1},
        {"unchanged since", [] {}, 0},
    };
    ExpectStepsLikeANewList(kept, steps);
}

TEST_F(CanvasDrawingTest, AMeshThatComesIntoSightBeforeOthersLeavesTheirJoinsAsTheyWere) {
    // Shown one at a time, each drawn after the first of a row and before the rest: one that begins a draw call of its own,
    // one that joins the first's, one over the row that keeps some of it from joining earlier draw calls, and one whose
    // draw call the row's last mesh then joins.
    const auto yellow = ColorMaterial(Color{1, 1, 0});
    AddToRow(0);
    const std::vector<Ref<Graphic>> shown = {AddQuad({0, 50, 20, 20}, ColorMaterial(Blue)),
                                             AddQuad({300, 50, 20, 20}, ColorMaterial(Red)),
                                             AddQuad({0, 5, 100, 10}, ColorMaterial(Green)), AddQuad({300, 80, 20, 20}, yellow)};
    for (const Ref<Graphic>& graphic : shown) {
        graphic->Owner().SetActive(false);
    }
    for (int i = 1; i < 8; ++i) {
        AddToRow(i);
    }
    AddQuad({400, 0, 20, 20}, yellow);
    DrawList kept;
    ExpectLikeANewList(kept, "at first");

    const auto setShown = [&shown](std::size_t which, bool active) {
        return [&shown, which, active] { shown[which]->Owner().SetActive(active); };
    };
    // Of the meshes drawn, those whose draw call was looked for, where that matters.
    const SearchingStep steps[] = {
        {"one in a draw call of its own", setShown(0, true), 1},
        {"one in a draw call of its own, hidden again", setShown(0, false), std::nullopt},
        {"one that joins an earlier one's draw call", setShown(1, true), 1},
        {"one that joins an earlier one's draw call, hidden again", setShown(1, false), std::nullopt},
        {"one over later ones", setShown(2, true), std::nullopt},
        {"one over later ones, hidden again", setShown(2, false), std::nullopt},
        {"one whose draw call takes a later one", setShown(3, true), std::nullopt},
        {"one whose draw call takes a later one, hidden again", setShown(3, false), std::nullopt},
    };
    ExpectStepsLikeANewList(kept, steps);
}

// As a strawberry that rises in over the edge of home and sinks out again, over and over.
TEST_F(CanvasDrawingTest, AMeshThatComesIntoSightAgainAndAgainKeepsNoMoreBatchesThanTheFirstTime) {
    AddToRow(0);
    const Ref<Graphic> rising = AddQuad({0, 50, 20, 20}, ColorMaterial(Blue));
    for (int i = 1; i < 8; ++i) {
        AddToRow(i);
    }
    DrawList kept;
    ExpectLikeANewList(kept, "at first");
    std::optional<std::size_t> keptAfterFirst;
    for (int time = 0; time < 6; ++time) {
        for (const bool shown : {false, true}) {
            rising->Owner().SetActive(shown);
            ExpectLikeANewList(kept, std::to_string(time) + (shown ? " shown" : " hidden"));
        }
        EXPECT_EQ(kept.BatchesKept(), keptAfterFirst.value_or(kept.BatchesKept())) << time;
        keptAfterFirst = kept.BatchesKept();
    }
}

// A draw call keeps the areas of its first runs apart and grows its last one around the rest, and a mesh looks back over so
// many draw calls for one to join: a mesh that comes into sight among many others shifts those after it in both.
TEST_F(CanvasDrawingTest, AMeshThatComesIntoSightAmongManyOthersLeavesTheJoinsThatAListBuiltAnewMakes) {
    // The last green one lies between the last two reds, on none of them, and joins the first green's draw call until the
    // red that comes into sight before them makes one area of theirs, which covers it.
    AddQuad({300, 300, 10, 10}, ColorMaterial(Green));
    for (int i = 0; i < 14; ++i) {
        AddQuad({static_cast<float>(i) * 15, 0, 10, 10}, ColorMaterial(Red));
    }
    const Ref<Graphic> red = AddQuad({300, 0, 10, 10}, ColorMaterial(Red));
    AddQuad({0, 100, 10, 10}, ColorMaterial(Red));
    AddQuad({100, 200, 10, 10}, ColorMaterial(Red));
    AddQuad({50, 150, 10, 10}, ColorMaterial(Green));
    // The last blue one joins the first blue's draw call across as many others as it looks back over, until the yellow that
    // comes into sight before them begins one more.
    AddQuad({300, 400, 10, 10}, ColorMaterial(Blue));
    const Ref<Graphic> yellow = AddQuad({300, 500, 10, 10}, ColorMaterial(Color{1, 1, 0}));
    for (int i = 0; i < 16; ++i) {
        AddQuad({static_cast<float>(i) * 15, 600, 10, 10}, ColorMaterial(Color{static_cast<float>(i) / 16, 0.5f, 0.25f}));
    }
    AddQuad({50, 700, 10, 10}, ColorMaterial(Blue));
    for (const Ref<Graphic>& graphic : {red, yellow}) {
        graphic->Owner().SetActive(false);
    }
    DrawList kept;
    ExpectLikeANewList(kept, "at first");

    const auto setShown = [](const Ref<Graphic>& graphic, bool active) {
        return [&graphic, active] { graphic->Owner().SetActive(active); };
    };
    const SearchingStep steps[] = {
        {"a red one before the last two", setShown(red, true), std::nullopt},
        {"and hidden again", setShown(red, false), std::nullopt},
        {"a yellow one before the others", setShown(yellow, true), std::nullopt},
        {"and hidden again", setShown(yellow, false), std::nullopt},
    };
    ExpectStepsLikeANewList(kept, steps);
}

// Groups nested in groups that move, hide, clip, come and go while most stay as they were.
TEST_F(CanvasDrawingTest, AListBuiltAgainFrameAfterFrameAsGroupsChangeHoldsWhatAListBuiltAnewDoes) {
    const std::vector<Ref<Material>> materials = {ColorMaterial(Red), ColorMaterial(Green), ColorMaterial(Red)};
    std::mt19937 random(11);
    const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    std::vector<Ref<SceneObject>> groups{root};
    std::vector<Ref<StripGraphic>> strips;
    for (int i = 0; i < 40; ++i) {
        SceneObject* const parent = groups[pick(groups.size())].Get();
        const auto at = static_cast<float>(pick(9));
        const auto object = AddObject({at * 23.0f, at * 17.0f + static_cast<float>(pick(7)), 90, 30}, parent);
        if (pick(3) == 0) {
            groups.push_back(object);
        } else {
            strips.push_back(object->AddComponent<StripGraphic>());
            strips.back()->SetDrawMaterial(materials[pick(materials.size())]);
            strips.back()->SetQuads(static_cast<int>(1 + pick(4)));
        }
    }
    DrawList kept;
    for (int frame = 0; frame < 200; ++frame) {
        const auto& group = groups[1 + pick(groups.size() - 1)];
        StripGraphic& strip = *strips[pick(strips.size())];
        switch (pick(10)) {
        case 0: group->SetActive(!group->IsActive()); break;
        case 1: group->SetClips(!group->Clips()); break;
        case 2: group->Transform().SetAnchoredPosition(group->Transform().AnchoredPosition() + Vector2(9, -5)); break;
        case 3: group->SetSiblingIndex(static_cast<int>(pick(4))); break;
        case 4: strip.Owner().SetParent(groups[pick(groups.size())].Get()); break;
        case 5: materials[pick(materials.size())]->SetFloat("_Alpha", static_cast<float>(pick(3)) / 2); break;
        case 6: strip.SetDrawMaterial(materials[pick(materials.size())]); break;
        case 7: strip.SetClippable(!strip.IsClippable()); break;
        case 8: strip.SetSwitchedOn(!strip.IsSwitchedOn()); break;
        default: strip.SetQuads(static_cast<int>(1 + pick(6)));
        }
        ExpectLikeANewList(kept, "frame " + std::to_string(frame));
        if (HasFailure()) {
            break;
        }
    }
}

// A renderer that draws one list frame after frame takes only what each build wrote; its pictures are those of a renderer
// that takes each frame's list built anew, whole.
// A mesh that begins a draw call and fades, or takes another look, as many images do over their entrance, leaves the others
// drawn as in the last frame, unless its draw call now takes or turns away one that it did not, or blurs what is behind it;
// also as it moves, as a caption that follows a player while it fades does, over none of them.
TEST_F(CanvasDrawingTest, AMeshThatBeginsADrawCallWithAnotherLookLeavesTheOthersJoinsAsTheyWere) {
    const auto first = ColorMaterial(Red);
    const auto firstQuad = AddQuad({0, 0, 10, 10}, first);
    AddQuad({20, 0, 10, 10}, ColorMaterial(Green));
    // Joins the first one's draw call while that draws like it.
    AddQuad({40, 0, 10, 10}, ColorMaterial(Red));
    AddQuad({60, 0, 10, 10}, ColorMaterial(Blue));
    DrawList kept;
    ExpectLikeANewList(kept, "at first");

    const auto shade = [&](std::string_view shader) { return [&first, shader] { first->SetShader(Shader::Find(shader)); }; };
    const auto fade = [&](float alpha) { return [&first, alpha] { first->SetFloat("_Alpha", alpha); }; };
    // Of the four meshes, those whose draw call was looked for.
    const SearchingStep steps[] = {
        {"unchanged", [] {}, 0},
        {"fading, so that the last red one no longer joins it", fade(0.8f), std::nullopt},
        {"fading on", fade(0.6f), 1},
        {"fading on again", fade(0.4f), 1},
        {"fading on as it moves",
         [&] {
             fade(0.3f)();
             firstQuad->Transform().SetAnchoredPosition(firstQuad->Transform().AnchoredPosition() + Vector2(0, -3));
         },
         1},
        {"and as it moves back",
         [&] {
             fade(0.4f)();
             firstQuad->Transform().SetAnchoredPosition(firstQuad->Transform().AnchoredPosition() + Vector2(0, 3));
         },
         1},
        {"back as it was, taking the last red one again", fade(1), std::nullopt},
        {"unchanged since", [] {}, 0},
        {"drawing like the green one, which joins it", [&first] { first->SetColor("_Color", Green); }, std::nullopt},
        {"and like none", [&first] { first->SetColor("_Color", Magenta); }, std::nullopt},
        {"in another shade of it", [&first] { first->SetColor("_Color", Color{1, 0, 0.9f}); }, 1},
        {"blurring what is behind it", shade("Custom/GaussianBlur"), std::nullopt},
        {"no longer blurring", shade("ColorConstant_MultFAlpha"), std::nullopt},
    };
    ExpectStepsLikeANewList(kept, steps);
}

// A mesh that moves, as a pulsing glow does, leaves the joins of those over it as they were where the search for their draw
// calls does not look at its own: one drawn later that joins a later draw call, while none after that one covers it.
TEST_F(CanvasDrawingTest, AMeshThatMovesUnderOnesThatJoinLaterDrawCallsLeavesTheirJoinsAsTheyWere) {
    const auto glow = AddQuad({0, 0, 20, 20}, ColorMaterial(Red));
    AddQuad({100, 0, 10, 10}, ColorMaterial(Green));
    // Over the glow, and joining the green one's draw call, which comes after the glow's.
    AddQuad({5, 5, 10, 10}, ColorMaterial(Green));
    // Also over it, but beginning a draw call of its own, which looks at all those before it.
    AddQuad({10, 10, 10, 10}, ColorMaterial(Blue));
    DrawList kept;
    ExpectLikeANewList(kept, "at first");

    const auto moveBy = [&glow](Vector2 by) {
        return [&glow, by] { glow->Transform().SetAnchoredPosition(glow->Transform().AnchoredPosition() + by); };
    };
    // Of the four meshes, those whose draw call was looked for.
    const SearchingStep steps[] = {
        {"unchanged", [] {}, 0},
        {"moved under both", moveBy({1, -1}), 2},
        {"moved back", moveBy({-1, 1}), 2},
        {"moved out from under the blue one", moveBy({-12, 0}), 2},
        {"moved on, under the green one alone", moveBy({0, 1}), 1},
        {"unchanged since", [] {}, 0},
    };
    ExpectStepsLikeANewList(kept, steps);
}

TEST_F(CanvasDrawingTest, ARendererGivenOnlyWhatAKeptListWroteDrawsWhatItDrawsFromAListBuiltAnew) {
    std::vector<Ref<StripGraphic>> strips;
    for (int i = 0; i < 12; ++i) {
        strips.push_back(
            AddObject({static_cast<float>(i % 3) * 120, static_cast<float>(i / 3) * 30, 100, 20})->AddComponent<StripGraphic>());
        strips.back()->SetDrawMaterial(ColorMaterial(i % 2 == 0 ? Red : Green));
        strips.back()->SetQuads(2);
    }
    Capture(); // Which makes the device ready to draw.
    Renderer keeping(false);
    Renderer fresh(false);
    const Renderer::Frame frame{.Size = {390, 844}};
    DrawList kept;
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { strips[5]->SetTint(Blue); },
        [&] { strips[5]->SetQuads(6); },
        [&] { strips[2]->Owner().SetActive(false); },
        [&] { strips[9]->SetQuads(1); },
        [&] { strips[2]->Owner().SetActive(true); },
        [&] { strips[0]->Transform().SetAnchoredPosition({200, -700}); },
        [&] { strips[11]->Owner().Destroy(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        Step();
        kept.Build();
        Bitmap picture;
        keeping.Render(kept, frame).Read(picture);
        DrawList anew;
        anew.Build();
        Bitmap expected;
        fresh.Render(anew, frame).Read(expected);
        EXPECT_TRUE(picture.Bytes == expected.Bytes) << "change " << i;
    }
}

// A mesh that only moves keeps its placed colours; one filled anew as it moves takes its new ones with it.
TEST_F(CanvasDrawingTest, AMovedMeshIsDrawnWithWhatItWasLastFilledWith) {
    const auto quad = AddQuad({0, 0, 10, 10}, Make<Material>(Shader::Find("VertexColored_MultFAlpha")));
    const auto moveRight = [&quad] {
        quad->Transform().SetAnchoredPosition(quad->Transform().AnchoredPosition() + Vector2(20, 0));
    };
    quad->SetTint(Red);
    EXPECT_THAT(Capture().At(5, 5), IsColor(Red));

    moveRight();
    EXPECT_THAT(Capture().At(25, 5), IsColor(Red));

    quad->SetTint(Blue);
    moveRight();
    Bitmap picture = Capture();
    EXPECT_THAT(picture.At(45, 5), IsColor(Blue));
    EXPECT_THAT(picture.At(25, 5), IsColor(Color::Black));

    moveRight();
    picture = Capture();
    EXPECT_THAT(picture.At(65, 5), IsColor(Blue));
    EXPECT_THAT(picture.At(45, 5), IsColor(Color::Black));
}

TEST_F(CanvasDrawingTest, AGraphicJoinsAnEarlierDrawCallWhenNothingDrawnSinceCoversIt) {
    const auto red = ColorMaterial(Red);
    AddQuad({0, 0, 10, 10}, red);
    AddQuad({20, 0, 10, 10}, ColorMaterial(Green));
    AddQuad({40, 0, 10, 10}, red);
    Step();
    EXPECT_EQ(runtime.LastFrame().DrawCalls, 2);

    // Over the green one it must come after it.
    AddQuad({25, 0, 10, 10}, red);
    Step();
    EXPECT_EQ(runtime.LastFrame().DrawCalls, 3);
    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(22, 5), IsColor(Green));
    EXPECT_THAT(picture.At(27, 5), IsColor(Red));
    EXPECT_THAT(picture.At(45, 5), IsColor(Red));

    // Nor does anything pass a blur, whose edge reads a little beyond it.
    AddQuad({100, 100, 10, 10}, Make<Material>(Shader::Find("Custom/GaussianBlur")));
    AddQuad({0, 200, 10, 10}, red);
    Step();
    EXPECT_EQ(runtime.LastFrame().DrawCalls, 5);
}

TEST_F(CanvasDrawingTest, AShaderFileNeedsOnlyItsColourAndItsDefaults) {
    const TemporaryResources resources;
    resources.Add("Shaders/Dropped.glsl", "#pragma blend additive\n"
                                          "uniform vec3 _Glow = vec3(0, 0.5, 1); // a default\n"
                                          "vec4 Shade() { return vec4(_Glow, _Alpha); }\n");
    AddQuad({0, 0, 10, 10}, ColorMaterial(Red));
    AddQuad({0, 0, 10, 10}, Make<Material>(Shader::Find("Dropped")));

    EXPECT_THAT(Capture().At(5, 5), IsColor(Color{1, 0.5f, 1}));
}

TEST_F(CanvasDrawingTest, MissingAndCorruptResourcesAreReportedAndStoodInFor) {
    const TemporaryResources resources;
    resources.Add("Shaders/Broken.glsl", "vec4 Shade() { return nonsense; }");
    resources.Add("Text.png", "no picture");
    resources.AddPicture("Cut", {8, 8, std::vector<std::uint8_t>(256, 99)});
    std::filesystem::resize_file(Resources::PathOf("Cut.png"), 48);
    ContentReport::Take();

    EXPECT_FALSE(Texture::Load("Text"));
    AddQuad({0, 0, 10, 10}, Make<Material>(Shader::Find("Absent")));
    AddQuad({10, 0, 10, 10}, Make<Material>(Shader::Find("Broken")));
    AddQuad({20, 0, 10, 10}, Textured(Texture::Load("Cut")));
    Capture();

    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(5, 5), IsColor(Magenta));
    EXPECT_THAT(picture.At(15, 5), IsColor(Magenta));
    EXPECT_THAT(picture.At(25, 5), IsColor(Red));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nonsense"), HasSubstr("Cut.png")));
    EXPECT_THAT(ContentReport::Take().Missing, testing::IsSupersetOf({"Text", "Shaders/Absent"}));
}

struct DensityCase {
    float ScreenPixelsPerUnit;
    int PicturePixelsPerUnit;
    Color TopLeft;
};

class PictureDensityTest : public CanvasDrawingTest, public testing::WithParamInterface<DensityCase> {
protected:
    PictureDensityTest() : CanvasDrawingTest(GetParam().ScreenPixelsPerUnit) {}
};

// Green beside transparent white over two rows of blue, drawn large over red. Halved, the top is a mean of colours
// multiplied by their alpha, and the picture stays upright.
TEST_P(PictureDensityTest, APictureIsHalvedOnlyWhereTheScreenShowsNoMoreOfIt) {
    const TemporaryResources resources;
    const std::vector<std::uint8_t> green{0, 255, 0, 255}, clear{255, 255, 255, 0}, blue{0, 0, 255, 255};
    std::vector<std::uint8_t> pixels;
    for (const auto* pixel : {&green, &clear, &green, &clear, &blue, &blue, &blue, &blue}) {
        pixels.insert(pixels.end(), pixel->begin(), pixel->end());
    }
    resources.AddPicture("Fine", {2, 4, pixels});
    AddQuad({0, 0, 100, 100}, ColorMaterial(Red));
    AddQuad({0, 0, 100, 100}, Textured(Texture::Load("Fine", GetParam().PicturePixelsPerUnit)));

    const Bitmap picture = Capture();
    const auto at = [&](float x, float y) {
        return picture.At(x * GetParam().ScreenPixelsPerUnit, y * GetParam().ScreenPixelsPerUnit);
    };
    EXPECT_THAT(at(2, 2), IsColor(GetParam().TopLeft));
    EXPECT_THAT(at(50, 98), IsColor(Blue));
}

INSTANTIATE_TEST_SUITE_P(Densities, PictureDensityTest,
                         testing::Values(DensityCase{1, 2, {0.5f, 0.5f, 0}}, DensityCase{2, 2, Green}, DensityCase{1, 1, Green}),
                         [](const auto& info) {
                             return "Screen" + std::to_string(static_cast<int>(info.param.ScreenPixelsPerUnit)) + "Picture" +
                                    std::to_string(info.param.PicturePixelsPerUnit);
                         });

} // namespace
} // namespace Quandrel::Engine
