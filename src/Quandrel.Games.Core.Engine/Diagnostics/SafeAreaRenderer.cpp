/*
 * Draws the overlay with a material that Configure feeds, so Configure can only run once OnAttach
 * has made that material.
 */
#include "Quandrel.Games.Core.Engine/Diagnostics/SafeAreaRenderer.h"

#include "Engine/Graphics/Canvas.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games {

void SafeAreaRenderer::Configure(const SafeArea& safeArea) {
    // The limits are fractions of the height from the bottom: with height 1000, bottom margin 50
    // and top margin 100 they are 0.05 and 0.9.
    material->SetFloat("_YMin", safeArea.MarginBottom / safeArea.FullHeight);
    material->SetFloat("_YMax", 1 - safeArea.MarginTop / safeArea.FullHeight);
}

void SafeAreaRenderer::OnAttach() {
    material = Make<Engine::Material>(ShaderStore::Editor_SafeArea());
    overlay = Engine::SceneObject::Create("SafeAreaOverlay");
    overlay->SetActive(false);
    overlay->AddComponent<RectangleGraphic>()->SetDrawMaterial(material);

    const Ref<Engine::Camera> camera = Owner().GetComponent<Engine::Camera>();
    // The camera must have an orthographic lens, or std::get throws.
    overlay->AddComponent<Engine::Canvas>()->FitTo(*camera, 2 * std::get<Engine::OrthographicLens>(camera->Lens).HalfHeight);
}

} // namespace Quandrel::Games
