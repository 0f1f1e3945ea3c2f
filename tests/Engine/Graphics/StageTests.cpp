#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Graphics/Stage.h"
#include "Engine/Support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace Quandrel::Engine {
namespace {

/// A component that draws nothing, as a tween does.
class Idle final : public Component {};

/// A world of two shapes under a group and a camera of its own, beside the root canvas and its camera.
class StageTest : public EngineTest {
protected:
    StageTest() {
        worldCamera->Order = 1;
        first->SetParent(group.Get());
        second->SetParent(group.Get());
    }

    static void ExpectLikeANewSurvey(const Stage& kept) {
        const Stage fresh = Stage::Survey();
        EXPECT_EQ(kept.Cameras, fresh.Cameras);
        EXPECT_EQ(kept.RootCanvases, fresh.RootCanvases);
        EXPECT_EQ(kept.WorldGraphics, fresh.WorldGraphics);
    }

    Ref<Camera> worldCamera = SceneObject::Create("WorldCamera")->AddComponent<Camera>();
    Ref<SceneObject> group = SceneObject::Create("Group");
    Ref<SceneObject> first = CreatePrimitive(PrimitiveShape::Quad, "First");
    Ref<SceneObject> second = CreatePrimitive(PrimitiveShape::Quad, "Second");
};

// Each change that alters what a survey finds is counted, so that a survey kept from before it is taken again and finds what
// a new one does; the changes that leave the stage as it was, as a tween that moves an object does, are not, and the survey
// is kept.
TEST_F(StageTest, ASurveyIsTakenAgainOnlyOnceTheSceneIsRearranged) {
    struct Change {
        std::string Name;
        std::function<void()> Make;
        bool Rearranges;
    };
    const std::vector<Change> changes{
        {"moved", [&] { first->Transform().SetWorldPosition({1, 2, 3}); }, false},
        {"resized", [&] { first->Transform().SetSize({4, 5}); }, false},
        {"put on another layer", [&] { first->SetLayer(3); }, false},
        {"given a component that draws nothing", [&] { first->AddComponent<Idle>(); }, false},
        {"that component switched off", [&] { first->GetComponent<Idle>()->SetSwitchedOn(false); }, false},
        {"that component destroyed", [&] { first->GetComponent<Idle>()->Destroy(); }, false},
        {"a shape added", [&] { CreatePrimitive(PrimitiveShape::Quad, "Third")->SetParent(group.Get()); }, true},
        {"the shapes reordered", [&] { second->SetAsFirstSibling(); }, true},
        {"a shape hidden", [&] { first->SetActive(false); }, true},
        {"shown again", [&] { first->SetActive(true); }, true},
        {"its group hidden", [&] { group->SetActive(false); }, true},
        {"shown again", [&] { group->SetActive(true); }, true},
        {"a shape's graphic switched off", [&] { first->GetComponent<MeshGraphic>()->SetSwitchedOn(false); }, true},
        {"on again", [&] { first->GetComponent<MeshGraphic>()->SetSwitchedOn(true); }, true},
        {"a shape drawn on a canvas", [&] { first->GetComponent<MeshGraphic>()->SetSpace(DrawSpace::Canvas); }, true},
        {"in the world again", [&] { first->GetComponent<MeshGraphic>()->SetSpace(DrawSpace::World); }, true},
        {"a shape moved under the canvas", [&] { second->SetParent(root.Get()); }, true},
        {"a shape given a second graphic", [&] { first->AddComponent<MeshGraphic>(); }, true},
        {"a shape destroyed", [&] { first->Destroy(); }, true},
        {"the canvas switched off", [&] { canvas->SetSwitchedOn(false); }, true},
        {"the canvas destroyed", [&] { canvas->Destroy(); }, true},
        {"the world's camera switched off", [&] { worldCamera->SetSwitchedOn(false); }, true},
        {"on again", [&] { worldCamera->SetSwitchedOn(true); }, true},
        {"a camera added", [&] { group->AddComponent<Camera>()->Order = -1; }, true},
        {"the cameras' orders swapped", [&] { std::swap(worldCamera->Order, guiCamera->Order); }, false},
    };

    Stage kept = Stage::Survey();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        const std::uint64_t before = SceneObject::Arrangement();
        change.Make();
        EXPECT_EQ(SceneObject::Arrangement() != before, change.Rearranges);
        kept = Stage::Survey(std::move(kept));
        ExpectLikeANewSurvey(kept);
        // The frames that end the destroyed let go of them; the survey after them finds what a new one does.
        runtime.Step(1.0f / 60);
        kept = Stage::Survey(std::move(kept));
        ExpectLikeANewSurvey(kept);
    }
}

} // namespace
} // namespace Quandrel::Engine
