#pragma once

#include "Domain.Static/Models/Skin.h"
#include "Engine/Math/Color.h"
#include "Presentation/Bases/VtxProp.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

namespace Quandrel::Games {
class Billboard;
class LabelProp;
class QdTexture;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Marks the spot on the opponent's half that player 1 can collect with a return during a skin event.
class IP1Pickup : public virtual Object {
public:
    virtual bool IsVisible() const = 0;

    /// Celebrates its collection.
    virtual void AnimateHit() = 0;
    virtual void Enable() = 0;
    virtual void Hide() = 0;
    virtual void Show(QdVector3 pos) = 0;
};

/// For a match without pickups.
class NullP1Pickup final : public IP1Pickup {
public:
    bool IsVisible() const override { return false; }
    void AnimateHit() override {}
    void Enable() override {}
    void Hide() override {}
    void Show(QdVector3) override {}
};

/// Changes the arena's lighting after a delay and over a time, both in seconds.
using LightingControl = Callback<IPromise<>(float delay, float time)>;

/// A ring on the table and the event's icon dropping onto it. The arena is dimmed while they show.
class P1Pickup final : public VtxProp, public IP1Pickup {
public:
    struct CreateArgs {
        PropArgs Prop;
        LightingControl ArenaLighting_Darken;
        LightingControl ArenaLighting_Restore;
        Engine::Vector3 IconPosition{};
        Ref<Games::Prop> LookAtTarget;
        Engine::Color MarkerColor;
        Games::Sprite Sprite;
        Ref<QdTexture> Texture;
    };

    static Ref<P1Pickup> Create(const CreateArgs& args);

    bool IsVisible() const override { return isVisible; }
    void AnimateHit() override;
    void Enable() override { VtxProp::Enable(); }
    void Hide() override;
    void Show(QdVector3 pos) override;

private:
    void Build(const CreateArgs& args);
    void OnLateFrame(float deltaTime) override;

    void DropIcon();
    void BeginExit();
    void TweenIconBrightness(float time, float multiplier, TweenOptions options = {});
    IPromise<> ShowReward();

    bool isVisible = false;
    Engine::Vector3 iconPosition{};
    Weak<Prop> lookAtTarget;
    Held<LightingControl> arenaLighting_Darken{this};
    Held<LightingControl> arenaLighting_Restore{this};

    Ref<QdAudioClip> aclIconDrop;
    Ref<QdAudioClip> aclReward;
    Ref<Billboard> marker;
    Ref<Billboard> icon;
    Ref<LabelProp> label;
};

namespace P1PickupFactory {

/// A disabled pickup in the event's look, or the null one for an event without pickups.
Ref<IP1Pickup> Create(const Ref<IPropContainer>& parent, SkinEventId event, LightingControl darken, LightingControl restore,
                      const Ref<Prop>& lookAtTarget, const Ref<QdTexture>& texture);

} // namespace P1PickupFactory

} // namespace Quandrel::Games::Vtx
