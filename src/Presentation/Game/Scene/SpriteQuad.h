#pragma once

#include "Engine/Graphics/MeshGraphic.h"
#include "Presentation/Bases/VtxProp.h"
#include "Quandrel.Games.Core.Engine/Props/Pivot3D.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// A flat picture in the match scene. It starts hidden, and can change its picture without loading or making anything.
class SpriteQuad : public VtxProp, public IFadableInstance {
public:
    struct CreateArgs {
        PropArgs Prop;
        const Engine::Shader* Shader = nullptr; ///< Else the texture times the quad's alpha.
        Ref<QdTexture> Texture;
        Games::Sprite Sprite;
        Pivot3D Pivot = Pivot3D::MiddleCenter;
        float Scale = 1;                     ///< Metres to a unit of the sprite.
        std::optional<Engine::Vector2> Size; ///< In metres, whatever the sprite's.
        bool Mirrored = false;
    };

    /// One picture of a flipbook.
    struct KeyFrame {
        Games::Sprite Sprite;
        int Length = 0;               ///< Sixtieths of a second.
        Engine::Vector2 Offset{0, 0}; ///< In the sprite's units.
    };

    /// A stage of a tween that has several: so long, to that value, after that delay.
    struct Leg {
        float Time = 0;
        float Value = 0;
        float Delay = 0;
    };

    template <std::derived_from<SpriteQuad> Kind = SpriteQuad>
    static Ref<Kind> Create(const CreateArgs& args) {
        const Ref<Kind> quad = Prop::Create<Kind>(args.Prop);
        quad->SpriteQuad::Build(args);
        return quad;
    }

    const Ref<QdMaterial>& Material() const { return material; }
    float Alpha() const override { return material->GetFloat(ShaderProps::Alpha); }
    void SetAlpha(float alpha) override { material->SetFloat(ShaderProps::Alpha, alpha); }
    void SetLocalY(float y) { SetLocalPos({LocalPos().x, y, LocalPos().z}); }
    void SetUniformScale(float size) { SetLocalScale({size, size, 1}); }

    /// Stretches another picture over the same quad.
    void SetSprite(const Sprite& sprite, bool mirrored = false);

    /// Shows another picture at its own size.
    void SetKeyFrame(const KeyFrame& frame);

    /// Turns the picture's face to a point of the world.
    void Face(Engine::Vector3 viewer) { Transform().SetForward(WorldPos() - viewer); }

    /// Shows the frames in turn, then hides.
    IPromise<> PlayFlipbook(std::vector<KeyFrame> frames);

    /// Shows the frames round and round, until the quad is hidden.
    IPromise<> Cycle(std::vector<KeyFrame> frames);

    IPromise<> ScaleThrough(std::vector<Leg> legs);
    IPromise<> FadeThrough(std::vector<Leg> legs);

    /// Moves up or down by each leg's value in turn.
    IPromise<> Bob(std::vector<Leg> legs);

protected:
    void Build(const CreateArgs& args);

private:
    void Resize(Engine::Vector2 size, Engine::Vector2 offset);

    Ref<Engine::MeshGraphic> graphic;
    Ref<QdMaterial> material;
    Pivot3D pivot;
    float scale = 1;
    bool isMirrored = false;
};

} // namespace Quandrel::Games::Vtx
