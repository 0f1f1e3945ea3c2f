#pragma once

#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Game/Celebrations/Celebrations.h"
#include "Presentation/Game/Scene/SpriteQuad.h"
#include "Presentation/Resources/TextureLibrary.h"

#include <optional>

namespace Quandrel::Games::Vtx::Celebrations {

/// A scene of flat pictures with a sound. All of it is built with the match, so that a run loads nothing.
/// The pictures' rectangles are places in the arena's floor texture, which assets/Atlases/Arenas.textures fills.
class PointWinnerCelebrationBase : public VtxProp, public IPointWinnerCelebration {
public:
    struct CreateArgs {
        std::string Name;
        Engine::Vector3 WorldPos{};
        Ref<QdTexture> Texture;
        Ref<QdAudioClip> Clip;
        float Volume = 1;
        bool FacesBall = true; ///< Swings round the table to where the ball leaves the arena.
    };

    template <std::derived_from<PointWinnerCelebrationBase> Kind>
    static Ref<Kind> Create(const CelebrationStage& stage, CreateArgs args) {
        const Ref<Kind> celebration = Prop::Create<Kind>({.Name = args.Name, .Parent = stage.Parent, .WorldPos = args.WorldPos});
        celebration->Prepare(stage, std::move(args));
        return celebration;
    }

    void Animate(Engine::Vector3 ballPos, Engine::Vector3 ballVel) final;

    /// Where the ball's level path leaves the barrier's ring, if it does.
    static std::optional<Engine::Vector3> GetBallBarrierIntersect(Engine::Vector3 ballPos, Engine::Vector3 ballVel);

protected:
    virtual void Build(const CelebrationStage& stage) = 0;

    /// One run, after which the celebration hides. Every part is hidden when it starts.
    virtual IPromise<> Run() = 0;

    /// A hidden picture from the celebration's texture; a child of the celebration unless it names a parent.
    template <std::derived_from<SpriteQuad> Kind = SpriteQuad>
    Ref<Kind> AddPart(SpriteQuad::CreateArgs part) {
        part.Prop.Parent = part.Prop.Parent ? part.Prop.Parent : Ref<IPropContainer>(this);
        part.Prop.LocalPos = part.Prop.LocalPos.value_or(Engine::Vector3{});
        part.Texture = args.Texture;
        const Ref<Kind> quad = SpriteQuad::Create<Kind>(part);
        parts.push_back(quad);
        return quad;
    }

    void PlaySound() { PlayAudioClip(args.Clip, {.Volume = args.Volume}); }

    IPromise<> FadeBackdrop(Ref<Backdrop> backdrop, float time, float from, float to);

    /// Abandons the run and hides everything.
    void Stop();

    /// Turns a prop and its place about an axis through a point.
    static void RotateAround(Prop& prop, Engine::Vector3 point, Engine::Vector3 degrees);

private:
    void Prepare(const CelebrationStage& stage, CreateArgs createArgs);
    void RotateToFaceIncomingBall(Engine::Vector3 ballPos, Engine::Vector3 ballVel);

    CreateArgs args;
    std::vector<Ref<SpriteQuad>> parts;
};

} // namespace Quandrel::Games::Vtx::Celebrations
