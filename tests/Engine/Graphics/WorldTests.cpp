/*
 * Draws small scenes, captures the picture and checks the colour of chosen pixels, or builds a
 * DrawList and checks the order of its batches. The fixture sets up one world camera; AddShape
 * puts primitives before it, and SeenAt turns a world point into a pixel of a freshly captured
 * picture. Shapes and materials are changed between captures, so later expectations in a test
 * depend on what its earlier lines left in the scene. Other tests cover camera conversions, ray
 * casts, primitive sizes and the reading of models, on demand or ahead of need.
 */
#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Graphics/Models.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Graphics/Trail.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Renderer/DrawList.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/KeptDrawList.h"
#include "Engine/Support/Pictures.h"
#include "Engine/Support/TemporaryResources.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Support/Reruns.h"

#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace Quandrel::Engine {
namespace {

using testing::ElementsAre;

/// A camera at the origin that clears to blue.
class WorldTest : public EngineTest {
protected:
    // The camera member is made by its own initialiser, after the EngineTest base is ready and
    // before this body runs. The mask holds layer 0 alone, so a shape moved to another layer
    // vanishes from the world picture.
    explicit WorldTest(bool drawsEveryFrame = false) : EngineTest(1, drawsEveryFrame) {
        camera->ClearColor = Blue;
        camera->LayerMask = Layers::MaskOf(0);
    }

    // The material may be null, as in the ray test, which needs the object and its collider but no
    // picture.
    static Ref<SceneObject> AddShape(Vector3 position, const Ref<Material>& material,
                                     PrimitiveShape shape = PrimitiveShape::Quad) {
        const Ref<SceneObject> object = CreatePrimitive(shape);
        object->Transform().SetWorldPosition(position);
        object->GetComponent<MeshGraphic>()->SetDrawMaterial(material);
        return object;
    }

    // Screen points count rows from the bottom and the bitmap counts them from the top, so in a
    // picture 844 high screen row 0 becomes bitmap row 843 and row 800 becomes 43. Each call
    // captures anew, so a change made just before it is seen. The point must fall inside the
    // picture.
    Color SeenAt(Vector3 point) {
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        return Capture().At(static_cast<int>(pixel.x), 843 - static_cast<int>(pixel.y));
    }

    Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
};

/// Frames drawn one after another, as in a window.
class WorldFramesTest : public WorldTest {
protected:
    WorldFramesTest() : WorldTest(true) {}
};

// A wall over the whole picture is kept from frame to frame. A block drawn after it moves before it, under a veil in between
// that the block hides: the kept depths are the wall's alone, and wherever the block was the veil shows again.
TEST_F(WorldFramesTest, AFrameThatBeginsAsTheLastOneDidGoesOnFromItsPictureAndDepths) {
    AddShape({0, 0, 5}, ColorMaterial(Red, "ColorConstant"))->Transform().SetLocalScale(Vector3(100));
    const auto block = AddShape({0, 0, 3}, ColorMaterial(Green, "ColorConstant"));
    block->Transform().SetLocalScale(Vector3(0.2f));
    // Opaque graphics go near to far, so without the higher sorting order the block at 3 would be
    // drawn before the wall at 5, and the frames would no longer begin alike.
    block->GetComponent<MeshGraphic>()->SetSortingOrder(1);
    const auto veil = ColorMaterial(Blue);
    // Half blue over the red wall gives (0.5, 0, 0.5), the colour expected wherever the block is
    // not.
    veil->SetFloat("_Alpha", 0.5f);
    AddShape({0, 0, 4}, veil)->Transform().SetLocalScale(Vector3(100));

    // A frame for each place, and some again, so that one frame goes on from the start that the one before it kept.
    const std::array places{0.0f, 0.5f, -0.5f};
    // The block is 0.2 wide and the places are 0.5 apart, so it covers one place at a time and the
    // other two must show the veil. The three zeros in a row are frames in which nothing moves.
    for (const float x : {0.0f, 0.5f, -0.5f, 0.0f, 0.0f, 0.0f, 0.5f}) {
        block->Transform().SetWorldPosition({x, 0, 3});
        const Bitmap picture = Capture();
        for (const float place : places) {
            const Vector3 pixel = camera->WorldToScreenPoint({place, 0, 3});
            // Green is expected unmixed where the block stands, because the veil at 4 lies behind
            // it and fails the depth test there.
            EXPECT_THAT(picture.At(static_cast<int>(pixel.x), 843 - static_cast<int>(pixel.y)),
                        IsColor(place == x ? Green : Color{0.5f, 0, 0.5f}))
                << x << " " << place;
        }
    }
}

TEST_F(WorldTest, ConversionsAgreeWithEachOtherAndWithThePictureForEveryLens) {
    camera->Transform().SetWorldPosition({1, 2, -4});
    camera->Transform().SetWorldEuler({0, 10, 0});
    const Vector3 point(2.5f, 1, 2);
    // The sphere is 0.1 across, so a conversion that misses the point by more than about 0.05
    // lands on the blue background instead of red.
    AddShape(point, ColorMaterial(Red), PrimitiveShape::Sphere)->Transform().SetLocalScale(Vector3(0.1f));

    for (const auto& lens : std::initializer_list<decltype(camera->Lens)>{PerspectiveLens(), OrthographicLens(),
                                                                          PhysicalLens{.FocalLength = 40, .Shift = {0, -0.9f}}}) {
        camera->Lens = lens;
        EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), IsNear(point));
        // The round trip above would also pass if both conversions mirrored x in the same way. The
        // point lies right of the middle of the view even after the turn of 10 degrees, so its
        // viewport x must exceed 0.5.
        EXPECT_GT(camera->WorldToViewportPoint(point).x, 0.5f);
        EXPECT_THAT(SeenAt(point), IsColor(Red));
    }
}

TEST_F(WorldTest, ACamerasViewAndProjectionFollowEachChangeToItsPlaceLensAndPlanes) {
    const Ref<SceneObject> rig = SceneObject::Create("rig");
    // With a parent, the camera's world place can change while its own transform is left
    // untouched, which the two "parent" changes below rely on.
    camera->Owner().SetParent(rig.Get());
    // The changes add up: each is made on top of those before it, so the near and far planes, for
    // example, are changed while the shifted physical lens is still in place.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { camera->Transform().SetWorldPosition({1, 2, -4}); }},
        {"turned", [&] { camera->Transform().SetWorldEuler({0, 10, 0}); }},
        {"carried by its parent", [&] { rig->Transform().SetWorldPosition({0, -1, 3}); }},
        {"turned by its parent", [&] { rig->Transform().SetWorldEuler({5, 0, 0}); }},
        {"given a wider lens", [&] { camera->Lens = PerspectiveLens{.FieldOfView = 75}; }},
        {"given a flat lens", [&] { camera->Lens = OrthographicLens{.HalfHeight = 5}; }},
        {"given a taller flat lens", [&] { camera->Lens = OrthographicLens{.HalfHeight = 7}; }},
        {"given a real lens", [&] { camera->Lens = PhysicalLens{.FocalLength = 40}; }},
        {"shifted", [&] { camera->Lens = PhysicalLens{.FocalLength = 40, .Shift = {0, -0.9f}}; }},
        {"given a nearer near plane", [&] { camera->NearPlane = 0.1f; }},
        {"given a farther far plane", [&] { camera->FarPlane = 2000; }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        // The fresh camera is made after the change and has no parent, so it cannot hold a matrix
        // from an earlier state. It is given the world place, lens and planes of the tested
        // camera, and both matrices must then be exactly equal.
        const Ref<Camera> fresh = SceneObject::Create("fresh")->AddComponent<Camera>();
        fresh->Transform().SetWorldPosition(camera->Transform().WorldPosition());
        fresh->Transform().SetWorldRotation(camera->Transform().WorldRotation());
        fresh->Lens = camera->Lens;
        fresh->NearPlane = camera->NearPlane;
        fresh->FarPlane = camera->FarPlane;

        EXPECT_EQ(camera->View(), fresh->View());
        EXPECT_EQ(camera->Projection(), fresh->Projection());
        fresh->Owner().Destroy();
    }
}

TEST_F(WorldTest, OneCameraCanBeCapturedWithoutThoseOverIt) {
    AddShape({0, 0, 5}, ColorMaterial(Red));
    // The canvas camera draws over the world camera, and its clear colour covers the red shape in
    // the full capture. The middle of that picture is (195, 422); the middle of the 40 x 80 one is
    // (20, 40).
    guiCamera->ClearColor = Green;

    EXPECT_THAT(Capture().At(195, 422), IsColor(Green));
    EXPECT_THAT(runtime.Capture(*camera, {40, 80}).At(20, 40), IsColor(Red));
}

TEST_F(WorldTest, APhysicalLensFitsItsSensorToTheWidthAndShiftsByIt) {
    camera->Lens = PhysicalLens{.FocalLength = 36, .SensorSize = {36, 24}, .Shift = {0, -0.5f}};

    // At distance 3 the sensor, 36 wide behind a focal length of 36, sees 3 units across, so x =
    // 1.5 lies on the right edge, at 1. A shift of -0.5 is half the sensor's height, 12, which at
    // that distance is 3 * 12 / 36 = 1 unit down, so y = -1 lies in the middle, at 0.5. The third
    // value is the distance.
    EXPECT_THAT(camera->WorldToViewportPoint({1.5f, -1, 3}), IsNear(Vector3(1, 0.5f, 3)));
}

TEST_F(WorldTest, DepthHidesAndTranslucentGraphicsGoByQueueThenDistance) {
    AddShape({0, 0, 5}, ColorMaterial(Red, "ColorConstant"));
    AddShape({0, 0, 6}, ColorMaterial(Green, "ColorConstant"));
    AddShape({0, 0, 7}, ColorMaterial(Green));
    // The opaque red at 5 hides both greens, the opaque one at 6 and the translucent one at 7,
    // which is drawn later but fails the depth test.
    EXPECT_THAT(SeenAt({0, 0, 5}), IsColor(Red));

    const auto near = AddShape({0, 0, 3}, ColorMaterial(Color::White));
    const auto far = ColorMaterial(Green);
    AddShape({0, 0, 4}, far);
    // Within one queue the farther graphic goes first, so white at 3 covers green at 4.
    EXPECT_THAT(SeenAt({0, 0, 5}), IsColor(Color::White));

    // The later queue outweighs distance: green is now drawn after white, and shows although it is
    // farther away.
    far->SetRenderQueue(RenderQueues::Transparent + 1);
    EXPECT_THAT(SeenAt({0, 0, 5}), IsColor(Green));

    // The sorting order in turn outweighs the queue, so white comes last again.
    near->GetComponent<Graphic>()->SetSortingOrder(1);
    EXPECT_THAT(SeenAt({0, 0, 5}), IsColor(Color::White));
}

// Drawn by one list frame after frame as the shapes change places: two of them, then all of them. Behind them stand
// enough others, sharing a draw call (shown as 6), that the list sorts from the last frame's order.
TEST_F(WorldTest, OpaqueGraphicsAreDrawnNearToFarAndTranslucentOnesFarToNear) {
    // Each of its own colour, so that none shares a draw call.
    const std::vector<Ref<Material>> materials{
        ColorMaterial(Red, "ColorConstant"),
        ColorMaterial(Green, "ColorConstant"),
        ColorMaterial(Blue, "ColorConstant"),
        ColorMaterial(Red),
        ColorMaterial(Green),
        ColorMaterial(Blue),
    };
    struct Frame {
        std::vector<float> Distances; ///< Of each shape, in the order of `materials`.
        // The index in `materials` of each batch's material, in the order in which the batches are
        // drawn.
        std::vector<std::size_t> Drawn;
    };
    // In the first frame the opaque shapes 0, 1 and 2 stand at 6, 4 and 8 and are drawn as 1, 0,
    // 2. The shapes behind follow as 6, and then the translucent 3, 4 and 5, at 5, 9 and 7, as 4,
    // 5, 3. The second frame moves just shape 2, the third just shape 3.
    const std::vector<Frame> frames{
        {{6, 4, 8, 5, 9, 7}, {1, 0, 2, 6, 4, 5, 3}},
        {{6, 4, 3, 5, 9, 7}, {2, 1, 0, 6, 4, 5, 3}},
        {{6, 4, 3, 8, 9, 7}, {2, 1, 0, 6, 4, 3, 5}},
        {{3, 4, 6, 9, 8, 7}, {0, 1, 2, 6, 3, 4, 5}},
    };
    std::vector<Ref<SceneObject>> shapes;
    for (const Ref<Material>& material : materials) {
        shapes.push_back(AddShape({}, material));
    }
    const Ref<Material> behind = ColorMaterial(Color::White, "ColorConstant");
    // They stand at 20 to 35, beyond the farthest moving shape at 9, so their shared batch stays
    // last among the opaque ones.
    for (int i = 0; i < 16; ++i) {
        AddShape({0, 0, 20 + static_cast<float>(i)}, behind);
    }

    DrawList list;
    for (const Frame& frame : frames) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            shapes[i]->Transform().SetWorldPosition({0, 0, frame.Distances[i]});
        }
        list.Build(camera.Get());
        std::vector<std::size_t> drawn;
        for (const DrawList::Batch& batch : list.Passes().at(0).Batches) {
            // The material of the shapes behind is not in `materials`, so the search ends at end()
            // and gives the size of the list, 6.
            drawn.push_back(static_cast<std::size_t>(std::ranges::find(materials, batch.Material) - materials.begin()));
        }
        EXPECT_EQ(drawn, frame.Drawn) << frame.Distances[2];
    }
}

// Enough of them that an unstable sort would shuffle them, drawn by one list frame after frame as one gives way.
TEST_F(WorldTest, GraphicsOfEqualRankAreDrawnInTheOrderOfTheTreeFrameAfterFrame) {
    std::vector<Ref<Material>> materials;
    std::vector<Ref<SceneObject>> shapes;
    for (int i = 0; i < 40; ++i) {
        // The red part differs for each, so no two shapes share a draw call and every shape has a
        // batch of its own to compare.
        materials.push_back(ColorMaterial(Color(static_cast<float>(i) / 40, 0, 1)));
        shapes.push_back(AddShape({0, 0, 5}, materials.back()));
    }

    DrawList list;
    // The first round, -1, removes nothing. The removals add up, so the rounds expect 40, 39 and
    // 38 batches.
    for (const int gone : {-1, 7, 20}) {
        if (gone >= 0) {
            shapes.at(gone)->Destroy();
            // No frame is stepped in this loop, so the destruction is finished by hand before the
            // list is built again.
            Scene::Current().FinishDestruction();
        }
        list.Build(camera.Get());
        std::vector<Ref<Material>> drawn;
        for (const DrawList::Batch& batch : list.Passes().at(0).Batches) {
            drawn.push_back(batch.Material);
        }
        std::vector<Ref<Material>> expected;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            // The destroyed objects stay in `shapes`, which keeps its indices in step with
            // `materials`; they are skipped here.
            if (!shapes[i]->IsDestroyed()) {
                expected.push_back(materials[i]);
            }
        }
        EXPECT_EQ(drawn, expected) << gone;
    }
}

// As the arena's lights fade in, a ball's trail fades out and the ball passes the net: materials change in every frame, some
// so that neighbours come to share a draw call or stop sharing one, and graphics change places.
TEST_F(WorldTest, AWorldListBuiltAgainAsMaterialsChangeAndGraphicsSwapDrawsWhatAListBuiltAnewDraws) {
    const Ref<Material> trail = ColorMaterial(Red);
    // Equal to the trail's material in its values but a separate object, so that it can be changed
    // alone and then made equal again.
    const Ref<Material> alike = ColorMaterial(Red);
    const Ref<Material> light = ColorMaterial(Green);
    std::vector<Ref<SceneObject>> shapes;
    for (int i = 0; i < 24; ++i) {
        // Shape 12 has the light, shapes 4, 9, 14 and 19 have the like of the trail, and the rest
        // have the trail itself. The shapes stand a quarter of a unit apart, from 3 to 8.75, so
        // each has a clear place in the order.
        const Ref<Material>& material = i == 12 ? light : i % 5 == 4 ? alike : trail;
        shapes.push_back(AddShape({0, 0, 3 + static_cast<float>(i) / 4}, material));
    }
    // Swaps places in the world and leaves the tree as it is, so only the distances can change the
    // order of drawing.
    const auto swap = [&](std::size_t one, std::size_t other) {
        const Vector3 place = shapes[one]->Transform().WorldPosition();
        shapes[one]->Transform().SetWorldPosition(shapes[other]->Transform().WorldPosition());
        shapes[other]->Transform().SetWorldPosition(place);
    };
    DrawList kept;
    ExpectLikeANewList(kept, "at first");

    // Each step starts from the state the last one left. By the swap of 3 and 4 the trail is at
    // half alpha and its like is not, so those two differ, while 6 and 7 share one material.
    const SearchingStep steps[] = {
        {"with the trail fading", [&] { trail->SetFloat("_Alpha", 0.5f); }, std::nullopt},
        {"with the trail and its like apart", [&] { alike->SetColor("_Color", Blue); }, std::nullopt},
        {"and alike again", [&] { alike->SetColor("_Color", Red); }, std::nullopt},
        {"with the light like the trail", [&] { light->SetColor("_Color", Red); }, std::nullopt},
        {"with two that differ swapped", [&] { swap(3, 4); }, std::nullopt},
        {"with two alike swapped", [&] { swap(6, 7); }, std::nullopt},
        {"with the light fading as one swaps with it",
         [&] {
             // The light is already red, so with this alpha it equals the trail in colour and
             // alpha, in the same step in which shape 12 changes places with a neighbour that has
             // the trail.
             light->SetFloat("_Alpha", 0.5f);
             swap(11, 12);
         },
         std::nullopt},
        {"with one hidden", [&] { shapes[8]->SetActive(false); }, std::nullopt},
        {"and shown again, the trail fading",
         [&] {
             shapes[8]->SetActive(true);
             // This parts the trail from the light again, as the hidden shape comes back.
             trail->SetFloat("_Alpha", 0.25f);
         },
         std::nullopt},
    };
    ExpectStepsLikeANewList(kept, steps);
}

TEST_F(WorldTest, AFarPictureKeepsItsColourWhetherItWasFirstDrawnInTheWorldOrFlat) {
    // Of odd sizes, so that the finer levels soon run out of rows.
    const TemporaryResources resources;
    // Every pixel has the same colour, so whichever level of the texture is read, the result must
    // be that colour. Halving 6 x 3 gives 3 x 1, with a single row left after one step.
    const auto solid = [](std::array<std::uint8_t, 4> rgba) {
        Bitmap picture{6, 3, {}};
        for (int i = 0; i < 6 * 3; ++i) {
            picture.Bytes.insert(picture.Bytes.end(), rgba.begin(), rgba.end());
        }
        return picture;
    };
    resources.AddPicture("Orange", solid({255, 128, 0, 255}));
    resources.AddPicture("Teal", solid({0, 128, 128, 255}));
    const auto textured = [](std::string_view name) {
        const auto material = Make<Material>(Shader::Find("SelfIllum"));
        material->SetMainTexture(Texture::Load(name));
        return material;
    };

    // A quad one unit wide is tiny at this distance, which is where the coarser levels are read.
    // This texture is drawn in the world first.
    AddShape({0, 0, 200}, textured("Orange"));
    EXPECT_THAT(SeenAt({0, 0, 200}), IsColor(Color{1, 0.5f, 0}));

    const auto teal = textured("Teal");
    // The other order: this texture is first drawn flat on the canvas, and the same material is
    // then used far away in the world.
    AddObject({0, 0, 10, 10})->AddComponent<QuadGraphic>(teal);
    EXPECT_THAT(Capture().At(5, 5), IsColor(Color{0, 0.5f, 0.5f}));
    AddShape({0, 0, 100}, teal);
    EXPECT_THAT(SeenAt({0, 0, 100}), IsColor(Color{0, 0.5f, 0.5f}));
}

TEST_F(WorldTest, ACameraSeesOnlyItsLayersAndTheCanvasLiesOverIt) {
    // Layer 1 is outside the camera's mask, so the clear colour shows at this shape's place.
    AddShape({0, 0, 5}, ColorMaterial(Red))->SetLayer(1);
    AddShape({0, 2, 5}, ColorMaterial(Red, "ColorConstant"));
    // The canvas quad covers the top 300 rows. The shape at y = 2 lies under it, while the middle
    // of the picture, row 422, stays free for the first check.
    AddObject({0, 0, 390, 300})->AddComponent<QuadGraphic>(ColorMaterial(Green));

    EXPECT_THAT(SeenAt({0, 0, 5}), IsColor(Blue));
    EXPECT_THAT(SeenAt({0, 2, 5}), IsColor(Green));
}

TEST_F(WorldTest, ATrailMarksTheRecentPathAndFadesAway) {
    const auto trail = SceneObject::Create("ball")->AddComponent<Trail>();
    trail->StartWidth = 0.2f;
    trail->EndWidth = 0.1f;
    trail->Lifetime = 0.5f;
    trail->Colors = {.Colors = {{Red, 0}, {Green, 1}}};
    // The trail's widths are in world units: were they multiplied by this scale, the point 0.12
    // off the path below would be covered as well.
    trail->Transform().SetLocalScale({3, 3, 0});
    for (int frame = 0; frame <= 10; ++frame) {
        trail->Transform().SetWorldPosition({-1 + 0.2f * static_cast<float>(frame), 0, 5});
        Step();
    }
    // The path runs from x = -1 to x = 1, so 0.5 lies a quarter of the way back from the head:
    // three parts of red and one of green. The width there is 0.175, so 0.12 to the side is
    // outside the half width of 0.0875.
    EXPECT_THAT(SeenAt({0.5f, 0, 5}), IsColor(Color{0.75f, 0.25f, 0}));
    EXPECT_THAT(SeenAt({0.5f, 0.12f, 5}), IsColor(Blue));

    // With no new marks, 0.6 seconds outlast the lifetime of 0.5 and the whole path is gone.
    trail->Emitting = false;
    RunFor(0.6f);
    EXPECT_THAT(SeenAt({0.5f, 0, 5}), IsColor(Blue));
}

TEST_F(WorldTest, ARayHitsTheNearestColliderOnItsLayersWithinReach) {
    const auto near = AddShape({0, 0, 5}, nullptr);
    const auto flat = AddShape({0, 0, 8}, nullptr);
    near->AddComponent<Collider>();
    near->SetLayer(1);
    flat->AddComponent<Collider>();
    flat->Transform().SetLocalScale({4, 1, 0});

    // The collider has depth although the quad has none: its front is half a unit before the
    // centre at 5. The one scaled to 0 in depth is hit exactly at its place, 8.
    EXPECT_THAT(CastRay({}, 10)->Point, IsNear(Vector3(0, 0, 4.5f)));
    EXPECT_EQ(CastRay({}, 10, Layers::MaskOf(0))->Target, flat);
    // At x = 1.5 the ray passes the near shape, which reaches to 0.5, and meets the flat one,
    // which reaches to 2. At y = 1 it passes over both, and a reach of 4 ends before 4.5.
    EXPECT_EQ(CastRay({.Origin = {1.5f, 0, 0}}, 10)->Distance, 8);
    EXPECT_FALSE(CastRay({.Origin = {0, 1, 0}}, 10));
    EXPECT_FALSE(CastRay({}, 4));
}

TEST(MeshTest, PrimitivesHaveTheirStatedSizes) {
    const std::pair<PrimitiveShape, Vector3> cases[] = {{PrimitiveShape::Quad, {1, 1, 0}},
                                                        {PrimitiveShape::Plane, {10, 0, 10}},
                                                        {PrimitiveShape::Cube, {1, 1, 1}},
                                                        {PrimitiveShape::Cylinder, {1, 2, 1}},
                                                        {PrimitiveShape::Sphere, {1, 1, 1}}};
    for (const auto& [shape, size] : cases) {
        // Checking both corners against half the size also shows that the shapes are centred: the
        // plane must run from (-5, 0, -5) to (5, 0, 5).
        EXPECT_THAT(PrimitiveMesh(shape).Bounds().Max(), IsNear(size / 2.0f));
        EXPECT_THAT(PrimitiveMesh(shape).Bounds().Min(), IsNear(size / -2.0f));
    }
}

TEST(MeshTest, ModelsAreCutIntoTrianglesAndCheckedLineByLine) {
    const Mesh mesh = ParseModel("# a square\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 2\nvt 0.5 1\nvn 0 0 1\nf 1 2//1 3/1 4/1/1\n");
    // The file counts vertices from 1 and the mesh from 0. A face of four corners becomes a fan
    // around its first one: 0, 1, 2 and 0, 2, 3. The corners also use each way of naming a texture
    // coordinate and a normal, or leaving them out.
    EXPECT_THAT(mesh.Indices, testing::ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_EQ(mesh.Vertices[3].Position, Vector3(0, 1, 2));
    EXPECT_EQ(mesh.Vertices[3].Uv, Vector2(0.5f, 1));
    EXPECT_EQ(mesh.Vertices[0].Tint, Color::White);

    // Three more numbers after a position are the vertex's colour. Carriage returns, a plus sign
    // and a comment at the end of a line must not disturb the numbers.
    const Mesh tinted = ParseModel("v 0 0 0 0.5 0.25 1\r\nv +1 0 0 # a corner\r\nv 1 1 0\r\nf 1 2 3\r\n");
    EXPECT_EQ(tinted.Vertices[0].Tint, (Color{0.5f, 0.25f, 1}));
    EXPECT_EQ(tinted.Vertices[1].Position, Vector3(1, 0, 0));

    // The face names vertices 2 and 3 where just one exists; the next two have a word in place of
    // a number, and too few numbers.
    EXPECT_THROW(ParseModel("v 0 0 0\nf 1 2 3"), std::invalid_argument);
    EXPECT_THROW(ParseModel("v 0 x 0"), std::invalid_argument);
    EXPECT_THROW(ParseModel("v 0 0\nvt 0.5"), std::invalid_argument);
    EXPECT_THROW(CreateModel("Models/Absent"), std::invalid_argument);
    // Asked for twice, since a failed first request must not leave something behind that the
    // second would take for a model.
    EXPECT_THROW(CreateModel("Models/Absent"), std::invalid_argument);
}

TEST_F(WorldTest, EachModelObjectHasTheWholeModel) {
    const Ref<SceneObject> first = CreateModel("Models/Arena/Nets/Brody");
    const Ref<SceneObject> second = CreateModel("Models/Arena/Nets/Brody");
    const Mesh& shape = first->GetComponent<MeshGraphic>()->Shape();

    EXPECT_FALSE(shape.Indices.empty());
    EXPECT_EQ(second->GetComponent<MeshGraphic>()->Shape().Indices, shape.Indices);
    EXPECT_EQ(second->GetComponent<MeshGraphic>()->Shape().Vertices.size(), shape.Vertices.size());
    // The object is named after the last part of the model's path.
    EXPECT_EQ(second->Name(), "Brody");
}

TEST_F(WorldTest, AModelPreparedAheadIsReadOnceAsItStoodThen) {
    const TemporaryResources resources;
    // Models are kept for as long as the game runs: names of this run of the test alone.
    const std::string run = std::to_string(Testing::Reruns());
    const std::string squarePath = "PreparedSquare" + run;
    const std::string brokenPath = "PreparedBroken" + run;
    const std::string absentPath = "PreparedAbsent" + run;
    const std::string square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";
    resources.Add(squarePath + ".obj", square);
    resources.Add(brokenPath + ".obj", "v 0 0 0\nf 1 2 3\n");
    // The list holds one path twice, a model whose face names missing vertices and a path without
    // a file. None of these may throw here; the failures show when the models are asked for.
    PrepareModels({squarePath, squarePath, brokenPath, absentPath});
    // The file is overwritten below, so the reading has to be over first, or the new text might be
    // what is read.
    while (OutstandingWork::Any()) {
        std::this_thread::yield();
    }

    // Read ahead, so what the file says now no longer counts.
    resources.Add(squarePath + ".obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n");
    // The new text would give one triangle with three vertices. Six indices and four vertices can
    // only come from the square that stood there before.
    EXPECT_THAT(CreateModel(squarePath)->GetComponent<MeshGraphic>()->Shape().Indices, ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_EQ(CreateModel(squarePath)->GetComponent<MeshGraphic>()->Shape().Vertices.size(), 4u);
    for (const std::string& path : {brokenPath, absentPath}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(CreateModel(path), std::invalid_argument);
        EXPECT_THROW(CreateModel(path), std::invalid_argument);
    }

    // A model whose reading ahead failed is read again on its next need.
    resources.Add(brokenPath + ".obj", square);
    // The repaired text is a square, so its two triangles give six indices.
    EXPECT_EQ(CreateModel(brokenPath)->GetComponent<MeshGraphic>()->Shape().Indices.size(), 6u);
}

} // namespace
} // namespace Quandrel::Engine
