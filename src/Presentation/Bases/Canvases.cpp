/*
 * Builds the GUI's camera, the root canvas that is fitted to it, and the canvas inside the safe
 * area. They have to be made in that order, because the root canvas takes the camera, and the safe
 * area takes the root canvas as its parent and reads its scale factor.
 */
#include "Presentation/Bases/Canvases.h"

#include "Presentation/Bases/VtxLayers.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/SafeAreaRenderer.h"

namespace Quandrel::Games::Vtx {

Ref<GuiCamera> GuiCamera::Create(Layer layer) {
    const auto object = Engine::SceneObject::Create("GuiCamera");
    object->SetLayer(layer);

    const auto gui = object->AddComponent<GuiCamera>();
    gui->camera = object->AddComponent<Engine::Camera>();
    gui->camera->Order = Order;
    // The camera draws the OrthoGui layer whatever `layer` its own object is on.
    gui->camera->LayerMask = LayerMask(VtxLayers::OrthoGui).Value;
    return gui;
}

void GuiCamera::AddSafeAreaRenderer(const SafeArea& safeArea) {
    const auto renderer = Owner().AddComponent<SafeAreaRenderer>();
    renderer->Configure(safeArea);
    renderer->SetSwitchedOn(false);
}

Ref<Engine::Canvas> RootCanvas::Create(const GuiCamera& camera, Engine::Vector2 referenceResolution, Layer layer) {
    const auto object = Engine::SceneObject::Create("RootCanvas");
    object->SetLayer(layer);

    const auto canvas = object->AddComponent<Engine::Canvas>();
    canvas->FitTo(camera.EngineCamera(), referenceResolution.y);
    return canvas;
}

Ref<SafeAreaCanvas> SafeAreaCanvas::Create(const Engine::Canvas& rootCanvas, Layer layer, const SafeArea& safeArea) {
    const auto object = Engine::SceneObject::Create("SafeArea", &rootCanvas.Owner());
    object->SetLayer(layer);
    object->AddComponent<Engine::Canvas>()->SetTakesPointer(true);

    Engine::Transform& rectangle = object->Transform();
    rectangle.SetPivot({0, 0});
    rectangle.SetAnchors({0, 0}, {1, 1});
    // The anchors span the parent, so the size is a difference from the parent's. With a scale
    // factor of 2, a `MarginBottom` of 60 and a `Margin()` of 150, the bottom edge rises by 30 and
    // the height shrinks by 75, which leaves 45 free at the top.
    rectangle.SetAnchoredPosition({0, safeArea.MarginBottom / rootCanvas.ScaleFactor()});
    rectangle.SetSizeDelta({0, -safeArea.Margin() / rootCanvas.ScaleFactor()});
    return object->AddComponent<SafeAreaCanvas>();
}

} // namespace Quandrel::Games::Vtx
