#include "Presentation/Frame/VtxView.h"

#include "Engine/Text/TextGraphic.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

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

} // namespace

Task<> VtxView::BuildOverFrames() {
    Build();
    return Task<>::CompletedTask();
}

void VtxView::LayOutTexts() {
    LayOutTextsWithin(Owner());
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
