#include "Presentation/Frame/VtxView.h"

#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games::Vtx {

Task<> VtxView::BuildOverFrames() {
    Build();
    return Task<>::CompletedTask();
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
