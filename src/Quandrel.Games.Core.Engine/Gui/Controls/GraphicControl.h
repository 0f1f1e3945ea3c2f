#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"

namespace Quandrel::Games {

/// A control that draws one graphic. Its alpha and colour are its material's, so controls that share a material fade together,
/// unless it fades alone.
class GraphicControl : public Control, public IFadableInstance {
public:
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    /// Shows only with a shader that tints.
    Engine::Color Color() const;
    void SetColor(Engine::Color color);

    const Ref<QdMaterial>& Material() const { return graphic->Material(); }
    void SetMaterial(Ref<QdMaterial> material) { graphic->SetMaterial(std::move(material)); }

    /// Whether the pointer hits it.
    bool Interactable() const { return graphic->IsPointerTarget(); }
    void SetInteractable(bool interactable) { graphic->SetPointerTarget(interactable); }

    /// Of what is drawn.
    Engine::Bounds Bounds() const override { return graphic->MeshBounds(); }

protected:
    /// Called once, by the kind's `Create`.
    template <std::derived_from<QdGraphic> T, class... Args>
    Ref<T> AddGraphic(Ref<QdMaterial> material, bool interactable, Args&&... args) {
        Ref<T> added = AddComponent<T>(std::forward<Args>(args)...);
        graphic = added;
        SetMaterial(std::move(material));
        SetInteractable(interactable);
        return added;
    }

    /// A material that lives as long as this control. Without a shader it shows the texture and can fade.
    Ref<QdMaterial> CreateMaterial(const Engine::Shader* shader, const Ref<QdTexture>& texture = nullptr);

    /// From now on its alpha is that of its graphic's tint, which a shader that fades multiplies by the material's: it fades
    /// without the others that share its material, and so stays in one draw call with them.
    void FadeAlone() { fadesAlone = true; }

private:
    Ref<QdGraphic> graphic;
    bool fadesAlone = false;
};

} // namespace Quandrel::Games
