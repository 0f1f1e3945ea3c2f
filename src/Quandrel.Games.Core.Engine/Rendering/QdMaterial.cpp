/*
 * Wraps an engine material and manages the lifetime of its textures by counted holds. A scope that
 * retains the material also gets a matching release joined to it, and `OnDrained` finally empties
 * the texture slots. Setters write straight to the engine material and return this object for
 * chaining. Textures are also recorded in `bound`, because a clone has to take its own hold on
 * each.
 */
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games {

Ref<QdMaterial> QdMaterial::Create(const Ref<IScope>& scope, const Engine::Shader* shader, const Ref<QdTexture>& mainTexture,
                                   const std::string& name) {
    return Make<QdMaterial>(scope, shader, name, mainTexture);
}

// An empty name falls back to the shader's name, or stays empty without a shader. `refCounter`
// reads the name from `material`, so that member must be declared before it.
QdMaterial::QdMaterial(const Ref<IScope>& scope, const Engine::Shader* shader, const std::string& name,
                       const Ref<QdTexture>& texture)
    : QdBase(scope),
      parent(scope),
      material(Make<Engine::Material>(shader, name.empty() && shader ? shader->Name : name)),
      refCounter(material->Name(), *this) {
    Retain(scope);
    if (texture) {
        SetMainTexture(texture);
    }
}

// The release is joined to the scope here, so a caller must not call `Release` for this hold as
// well.
Ref<QdMaterial> QdMaterial::Retain(const Ref<IScope>& scope) {
    // A scope that has ended would never release the hold.
    if (!scope->IsDisposed()) {
        refCounter.Retain();
    }
    scope->Join(Hold::Of<&QdMaterial::Release>(*this));
    return this;
}

Ref<QdMaterial> QdMaterial::Clone(const Ref<IScope>& scope, const std::string& name) const {
    // Without a `scope`, the one this material was created in must still exist, as the constructor
    // uses it at once. The texture is null here because the loop below sets them all.
    const Ref<QdMaterial> clone =
        Create(scope ? scope : parent.Lock(), material->Shader(), nullptr, name.empty() ? material->Name() + ".Clone" : name);
    clone->material->CopyFrom(*material);
    // Copying the engine material takes no holds, so each texture is set again through the clone.
    for (const auto& [id, texture] : bound) {
        clone->SetTexture(id, texture);
    }
    // Copied separately, since `SetTexture` does not record which texture is the main one.
    clone->mainTexture = mainTexture;
    return clone;
}

Ref<QdMaterial> QdMaterial::SetMainTexture(const Ref<QdTexture>& texture) {
    mainTexture = texture;
    return SetTexture(ShaderProps::MainTex, texture);
}

Ref<QdMaterial> QdMaterial::SetTexture(Engine::PropertyId id, const Ref<QdTexture>& texture) {
    // A disposed material accepts no more textures, but still returns itself so that a chain of
    // setters goes on.
    if (IsDisposed()) {
        return this;
    }

    if (texture) {
        texture->Retain(this);
        bound[id] = texture;
    } else {
        // Only the record goes; the hold taken when the texture was set lasts as long as the
        // material's own.
        bound.erase(id);
    }
    material->SetTexture(id, texture ? texture->Texture() : nullptr);
    return this;
}

Engine::Vector2 QdMaterial::MainTextureOffset() const {
    const auto* const slot = material->FindTexture(ShaderProps::MainTex);
    return slot ? slot->Offset : Engine::Vector2(0);
}

// Without a main texture slot, the tiling reads as 1 and the offset as 0, which leave texture
// coordinates unchanged.
Engine::Vector2 QdMaterial::MainTextureTiling() const {
    const auto* const slot = material->FindTexture(ShaderProps::MainTex);
    return slot ? slot->Tiling : Engine::Vector2(1);
}

Ref<QdMaterial> QdMaterial::SetTextureOffset(Engine::PropertyId id, Engine::Vector2 offset) {
    material->SetTextureOffset(id, offset);
    return this;
}

Ref<QdMaterial> QdMaterial::SetTextureTiling(Engine::PropertyId id, Engine::Vector2 tiling) {
    material->SetTextureTiling(id, tiling);
    return this;
}

Ref<QdMaterial> QdMaterial::SetColor(Engine::PropertyId id, Engine::Color color) {
    material->SetColor(id, color);
    return this;
}

Ref<QdMaterial> QdMaterial::SetFloat(Engine::PropertyId id, float value) {
    material->SetFloat(id, value);
    return this;
}

Ref<QdMaterial> QdMaterial::SetShader(const Engine::Shader* shader) {
    material->SetShader(shader);
    return this;
}

Ref<QdMaterial> QdMaterial::SetRenderQueue(int queue) {
    material->SetRenderQueue(queue);
    return this;
}

void QdMaterial::OnDrained() {
    // Not at disposal: a capture later in the same frame may still draw with it.
    material->ClearTextures();
    // Follows the clearing of the slots, so the material stops using the textures before these
    // references are dropped.
    bound.clear();
}

} // namespace Quandrel::Games
