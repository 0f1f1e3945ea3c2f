#include "Presentation/Frame/VtxView.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Stage.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

void LayOutTextsWithin(const Engine::SceneObject& object) {
    if (!object.IsActive()) {
        return;
    }
    if (Engine::TextGraphic* const text = object.GetComponent<Engine::TextGraphic>()) {
        text->Layout();
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        LayOutTextsWithin(*child);
    }
}

/// As drawing meets them: an object's graphics in order, then its children's. What is switched off is not drawn, nor is all
/// below a canvas that is, but for the view's, which is switched on as the view opens. An object of `opening` and all below
/// it are not yet running, as it is not yet active.
void FillMeshesWithin(const Engine::SceneObject& object, const Engine::Canvas& view,
                      std::span<Engine::SceneObject* const> opening) {
    if (!object.IsActive() && std::ranges::find(opening, &object) == opening.end()) {
        return;
    }
    if (const Engine::Canvas* const canvas = Engine::CanvasOn(object); canvas && canvas != &view && !canvas->IsSwitchedOn()) {
        return;
    }
    for (std::size_t i = 0; i < object.GraphicCount(); ++i) {
        if (Engine::Graphic& graphic = object.GraphicAt(i); graphic.IsSwitchedOn() && !graphic.IsDestroyed()) {
            graphic.PlacedVertices(graphic.MeshToWorld());
        }
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        FillMeshesWithin(*child, view, opening);
    }
}

} // namespace

Task<> VtxView::BuildOverFrames() {
    Build();
    return Task<>::CompletedTask();
}

void VtxView::LayOutTexts() {
    LayOutTextsWithin(Owner());
}

void VtxView::FillMeshes(std::span<Engine::SceneObject* const> opening) {
    FillMeshesWithin(Owner(), *Engine::CanvasOn(Owner()), opening);
}

Task<> VtxView::BuildThenLayOutTexts() {
    Build();
    co_await NextBuildFrame();
    LayOutTexts();
}

void VtxView::PauseBackgroundMusic(std::optional<float> fadeTime) {
    BackgroundAudioPlayer().Pause(fadeTime);
}

void VtxView::UnPauseBackgroundMusic(std::optional<float> fadeTime) {
    BackgroundAudioPlayer().UnPause(fadeTime);
}

Ref<QdMaterial> VtxView::CreateMaterial(const Ref<QdTexture>& texture, const Engine::Shader* shader) {
    return QdMaterial::Create(this, shader ? shader : ShaderStore::AlphaSelfIllum_MultFAlpha(), texture);
}

} // namespace Quandrel::Games::Vtx
