/*
 * Routes a control's alpha to its graphic's tint or to its material, as `fadesAlone` says, and its
 * colour to the material in either case. The graphic must have been added first, as the material
 * is reached through it.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"

#include "Quandrel.Games.Core.Engine/Rendering/ShaderProps.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games {

float GraphicControl::Alpha() const {
    return fadesAlone ? graphic->Tint().a : Material()->GetFloat(ShaderProps::Alpha);
}

void GraphicControl::SetAlpha(float alpha) {
    if (fadesAlone) {
        // The rest of the tint is kept.
        graphic->SetTint(graphic->Tint().WithAlpha(alpha));
    } else {
        Material()->SetFloat(ShaderProps::Alpha, alpha);
    }
}

Engine::Color GraphicControl::Color() const {
    return Material()->GetColor(ShaderProps::Color);
}

void GraphicControl::SetColor(Engine::Color color) {
    Material()->SetColor(ShaderProps::Color, color);
}

Ref<QdMaterial> GraphicControl::CreateMaterial(const Engine::Shader* shader, const Ref<QdTexture>& texture) {
    return QdMaterial::Create(this, shader ? shader : ShaderStore::AlphaSelfIllum_MultFAlpha(), texture);
}

} // namespace Quandrel::Games
