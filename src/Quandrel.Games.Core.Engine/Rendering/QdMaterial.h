#pragma once

#include "Engine/Graphics/Material.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderProps.h"

#include <map>
#include <string>

namespace Quandrel::Games {

/// An engine material that lives as long as a scope and holds every texture it is given until then. Setters chain:
/// `QdMaterial::Create(this, shader, texture)->SetFloat(ShaderProps::Alpha, 0.5f)`.
class QdMaterial final : public QdBase {
public:
    static Ref<QdMaterial> Create(const Ref<IScope>& scope, const Engine::Shader* shader,
                                  const Ref<QdTexture>& mainTexture = nullptr, const std::string& name = {});

    QdMaterial(const Ref<IScope>& scope, const Engine::Shader* shader, const std::string& name = {},
               const Ref<QdTexture>& mainTexture = nullptr);

    const Ref<Engine::Material>& Material() const { return material; }

    Ref<QdMaterial> Retain(const Ref<IScope>& scope);
    void Release() { refCounter.Release(); }

    /// A copy in `scope`, or else beside this one. It holds the textures it shows until its own disposal.
    Ref<QdMaterial> Clone(const Ref<IScope>& scope = nullptr, const std::string& name = {}) const;

    const Ref<QdTexture>& MainTexture() const { return mainTexture; }
    Ref<QdMaterial> SetMainTexture(const Ref<QdTexture>& texture);
    Ref<QdMaterial> SetTexture(Engine::PropertyId id, const Ref<QdTexture>& texture);

    Engine::Vector2 MainTextureOffset() const;
    Engine::Vector2 MainTextureTiling() const;
    Ref<QdMaterial> SetMainTextureOffset(Engine::Vector2 offset) { return SetTextureOffset(ShaderProps::MainTex, offset); }
    Ref<QdMaterial> SetMainTextureTiling(Engine::Vector2 tiling) { return SetTextureTiling(ShaderProps::MainTex, tiling); }
    Ref<QdMaterial> SetTextureOffset(Engine::PropertyId id, Engine::Vector2 offset);
    Ref<QdMaterial> SetTextureTiling(Engine::PropertyId id, Engine::Vector2 tiling);

    Engine::Color GetColor(Engine::PropertyId id) const { return material->GetColor(id); }
    Ref<QdMaterial> SetColor(Engine::PropertyId id, Engine::Color color);
    float GetFloat(Engine::PropertyId id) const { return material->GetFloat(id); }
    Ref<QdMaterial> SetFloat(Engine::PropertyId id, float value);

    Ref<QdMaterial> SetShader(const Engine::Shader* shader);
    int RenderQueue() const { return material->RenderQueue(); }
    Ref<QdMaterial> SetRenderQueue(int queue);

private:
    void OnDrained() override;

    Weak<IScope> parent;
    Ref<Engine::Material> material;
    ReferenceCounter refCounter;
    Ref<QdTexture> mainTexture;
    /// The texture set on each property, which a clone must hold as well.
    std::map<Engine::PropertyId, Ref<QdTexture>> bound;
};

} // namespace Quandrel::Games
