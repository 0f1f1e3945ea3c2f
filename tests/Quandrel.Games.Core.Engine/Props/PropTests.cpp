/*
 * Checks props in the world: their place under a parent, their tweens, and the sprites and texts
 * they show. The fixture's parent sits at (10, 0, 0) with a scale of 2, so local and world values
 * differ and a mix-up between them shows. Tweens and the disposal of children need frames to pass,
 * hence the calls to RunFor and Step. Labels depend on a static set-up, which their tests make
 * before creating one.
 */
#include "Engine/Text/TextGraphic.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Props/Billboard.h"
#include "Quandrel.Games.Core.Engine/Props/LabelProp.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games {
namespace {

class PropTest : public GuiTest {
protected:
    // The parent is declared first because the prop's initialiser uses it.
    Ref<EmptyProp> parent = EmptyProp::Create({.Name = "parent", .LocalScale = {2, 2, 2}, .WorldPos = {10, 0, 0}});
    Ref<EmptyProp> prop = EmptyProp::Create({.Name = "prop", .Parent = parent, .WorldPos = {12, 2, 4}});
};

TEST_F(PropTest, IsPlacedAfterItIsParentedAndGoesWithItsParent) {
    // From (12, 2, 4) take the parent's 10 on x and halve the rest, which gives (1, 1, 2).
    EXPECT_THAT(prop->LocalPos(), IsNear(Vector3(1, 1, 2)));
    // With both positions given the local one wins: 10 + 2 * 1 = 12.
    const auto local = EmptyProp::Create({.Parent = parent, .Layer = Layer(1), .LocalPos = {{1, 0, 0}}, .WorldPos = {9, 9, 9}});
    EXPECT_THAT(local->WorldPos(), IsNear(Vector3(12, 0, 0)));
    EXPECT_EQ(local->Owner().Layer(), 1);

    parent->Disable();
    // Enabling a child does not override a disabled parent.
    prop->Enable();
    EXPECT_FALSE(prop->Enabled());

    parent->Dispose();
    Step();
    EXPECT_TRUE(prop->IsDisposed());
}

TEST_F(PropTest, TweensLeaveOmittedAxesAlone) {
    // The cases share one prop and build on each other, so their order matters. The local target
    // (3, 3, 3) lands at 10 + 2 * 3 = 16 on x, and turning 350 by 20 wraps round to 10. The last
    // case differs from the rest: one number scales x and y and takes z to 0.
    const std::tuple<std::function<IPromise<>()>, Vector3 (Prop::*)() const, Vector3> cases[] = {
        {[&] { return prop->MoveBy(0.1f, {.y = 2}); }, &Prop::WorldPos, {12, 4, 4}},
        {[&] { return prop->MoveTo(0.1f, {.z = 0}); }, &Prop::WorldPos, {12, 4, 0}},
        {[&] { return prop->MoveToLocal(0.1f, {3, 3, 3}); }, &Prop::WorldPos, {16, 6, 6}},
        {[&] { return prop->RotateTo(0.1f, {.y = 350}); }, &Prop::WorldRotEuler, {0, 350, 0}},
        {[&] { return prop->RotateBy(0.1f, {.y = 20, .z = 5}); }, &Prop::LocalRotEuler, {0, 10, 5}},
        {[&] { return prop->ScaleTo(0.1f, 2); }, &Prop::LocalScale, {2, 2, 0}}};

    for (const auto& [start, read, expected] : cases) {
        const IPromise<> done = start();
        RunFor(0.2f);
        EXPECT_TRUE(done.IsFulfilled());
        EXPECT_THAT(((*prop).*read)(), IsNear(expected));
    }
}

TEST_F(PropTest, ADelayedMoveStartsFromWhereThePropIsThenAndReplacesItsKind) {
    const IPromise<> turning = prop->RotateBy(2, {.z = 90});
    const IPromise<> replaced = prop->MoveBy(5, {});
    Step();
    prop->MoveBy(0.1f, {.x = 1}, {.Delay = 1});
    RunFor(0.5f);
    // The delayed move has not started yet and survives this call, so it still carries x from 12
    // to 13.
    prop->DestroyTweensOfKind("move");
    RunFor(5);

    EXPECT_THAT(prop->WorldPos(), IsNear(Vector3(13, 2, 4)));
    EXPECT_TRUE(turning.IsFulfilled());
    // Over 5.5 seconds have passed, so a 5 second move left running would have been fulfilled. The
    // turn is of another kind and finishes undisturbed.
    EXPECT_TRUE(replaced.IsPending());
}

TEST_F(PropTest, ABillboardShowsItsSpriteAndKeepsItsPlaceWhenItsPivotChanges) {
    const auto texture = Make<QdTexture>(Make<Engine::Texture>("atlas", 200, 200), 2);
    const auto billboard = Billboard::Create(
        {.Quad = {.Pivot = Pivot3D::BottomLeft, .Size = {2, 1}, .Sprite = Sprite(0, 0, 50, 25), .Texture = texture}});
    const auto graphic = billboard->Owner().GetComponent<Engine::Graphic>();
    EXPECT_EQ(graphic->MeshBounds().Max(), Vector3(2, 1, 0));
    // The texture's 200 pixels at density 2 count as 100 units, so the sprite reaches 50 / 100
    // across. Its lower edge is at 1 - 25 / 100, as sprites count from the top.
    EXPECT_EQ(graphic->CurrentMesh().Vertices[1].Uv, Vector2(0.5f, 0.75f));

    billboard->Renderer()->UpdatePivot(Pivot3D::Parse({-0.5000001f, -0.5f}));
    EXPECT_EQ(graphic->MeshBounds().Max(), Vector3(1, 0.5f, 0));
    // Centring the pivot pulls the mesh back by half its size, and the position moves forward by
    // the same (1, 0.5), so the picture stays where it was.
    EXPECT_EQ(billboard->LocalPos(), Vector3(1, 0.5f, 0));
    EXPECT_EQ(Pivot3D::Parse({-1, 0}), Pivot3D::BottomRight);
    EXPECT_EQ(Pivot3D::Parse({0.3f, 0}), Pivot3D::Custom({0.3f, 0}));

    billboard->Dispose();
    Step();
    // The billboard had the last hold on the texture; the reference kept here does not count as
    // one.
    EXPECT_TRUE(texture->IsDisposed());
}

TEST_F(PropTest, ALabelIsSizedFromItsTextEvenWhenHiddenAndIsDrawnInTheWorld) {
    LabelProp::Initialise(services, Make<PlainLabels>());
    const auto line = LabelProp::Create({.Prop = {.WorldPos = {0, 0, 1}}, .Color = {1, 0, 0}, .FontSize = 2, .Text = "H H"});
    const Vector2 size = line->Transform().Size();
    // At 0.7 of the full line the two words no longer fit side by side, so the text must wrap. The
    // height has to be right although the prop is disabled.
    const auto wrapped = LabelProp::Create({.Prop = {.Enabled = false}, .FontSize = 2, .Text = "H H", .Width = size.x * 0.7f});
    EXPECT_GT(wrapped->Transform().Size().y, size.y * 1.5f);

    // Hides the GUI so that the red found in the middle row can come from the world alone.
    view->SetVisible(false);
    Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>()->LayerMask = LayerMask(Layer(0)).Value;
    const Engine::Bitmap picture = Capture();
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, 390), [&](int x) { return picture.At(x, 422) == Color{1, 0, 0}; }));
}

TEST_F(PropTest, ALabelsOwnRenderQueueLeavesEveryOtherTextAsItWas) {
    LabelProp::Initialise(services, Make<PlainLabels>());
    const auto materialOf = [](const Engine::Component& text) {
        return text.Owner().GetComponent<Engine::TextGraphic>()->DrawMaterial();
    };
    const auto plain = LabelProp::Create({.Text = "H"});
    const Ref<Engine::Material> shared = materialOf(*plain);
    const int queue = shared->RenderQueue();
    const auto raised = LabelProp::Create({.RenderQueue = queue + 5, .Text = "H"});
    // Made after the raised label, to show that its change did not leak into the material that new
    // texts receive.
    const auto later = Label::Create({.Text = "H"});

    EXPECT_EQ(materialOf(*raised)->RenderQueue(), queue + 5);
    EXPECT_EQ(materialOf(*raised)->Shader(), shared->Shader());
    EXPECT_EQ(materialOf(*raised)->MainTexture(), shared->MainTexture());
    EXPECT_EQ(shared->RenderQueue(), queue);
    EXPECT_EQ(materialOf(*later), shared) << "texts without a change of their own share one material";
}

} // namespace
} // namespace Quandrel::Games
