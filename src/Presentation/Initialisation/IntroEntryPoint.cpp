/*
 * Shows a splash image on a camera and canvas of its own, waits for one frame, and then hands the
 * launch arguments to a new EntryPoint, whose container or exception becomes the result. The
 * splash makes its own texture library, as the game's container does not exist yet, and goes when
 * its canvas object is found by name and destroyed.
 */
#include "Presentation/Initialisation/IntroEntryPoint.h"

#include "Engine/Scene/Scene.h"
#include "Presentation/Atlases/Loading.h"
#include "Presentation/Bases/Canvases.h"
#include "Presentation/Bases/VtxLayers.h"
#include "Presentation/Initialisation/EntryPoint.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr std::string_view CanvasName = "IntroCanvas";
constexpr float SplashAspectRatio = 0.75f;

} // namespace

Task<Ref<Container>> IntroEntryPoint::Launch(LaunchArgs args) {
    const auto intro = Engine::SceneObject::Create(std::string(CanvasName))->AddComponent<IntroEntryPoint>();
    intro->ShowSplash();

    // The splash's frame, yet to be drawn, begins the start with what other threads do; the rest waits for the frame after.
    co_await intro->WaitForNextFrame();
    co_return co_await Engine::SceneObject::Create("main")->AddComponent<EntryPoint>()->Initialise(std::move(args));
}

void IntroEntryPoint::DeleteCanvasIfExists() {
    for (const Ref<Engine::SceneObject>& root : Engine::Scene::Current().Roots()) {
        // Matches the name that Launch gave the object; with no such root the call does nothing,
        // so it may be repeated.
        if (root->Name() == CanvasName) {
            root->Destroy();
        }
    }
}

void IntroEntryPoint::ShowSplash() {
    const Layer layer = VtxLayers::OrthoGui_Debug;
    Owner().SetLayer(layer);

    const auto camera = Engine::SceneObject::Create("IntroCamera")->AddComponent<Engine::Camera>();
    // The camera sits on a scene object of its own, so destroying the canvas object would leave it
    // behind without this.
    Join([camera] { camera->Owner().Destroy(); });
    camera->Order = GuiCamera::Order + 1;
    camera->LayerMask = LayerMask(layer).Value;
    camera->ClearColor = Engine::Color::Black;

    const auto canvas = Owner().AddComponent<Engine::Canvas>();
    canvas->FitTo(*camera, ReferenceResolution.y);

    // The image stands on the bottom edge and ends below the top margin: with 1000 units left
    // after the margin, it is 750 wide.
    const float height =
        ReferenceResolution.y - SafeAreaProvider::Get(canvas->PixelRect(), canvas->ScaleFactor()).MarginTopScaled;
    Image::Create({.Control = {.Parent = this, .Layout = BottomCenter(), .Name = "image"},
                   .Size = {{SplashAspectRatio * height, height}},
                   .Sprite = Atlases::Loading::Instance.LoadingScreen(),
                   .Texture = Make<TextureLibrary>(Make<TextureLoader>(this))->Loading()});
}

} // namespace Quandrel::Games::Vtx
