#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Controls/Rewards/RevealStage.h"

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
enum class StarLeaguePrizeTier;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

class Chest;

/// The stage on which the star league's prize chest drops in, waits for a touch and bursts open.
class StarLeagueChestOpen final : public RevealStage {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool AutoOpen = false;
        Ref<QdMaterial> CommonMat;
        StarLeaguePrizeTier PrizeTier{};
    };

    /// Nothing shows until `Animate`.
    static Ref<StarLeagueChestOpen> Create(const CreateArgs& args);

    /// Raised once: by the first touch after the arrival, or by itself with `AutoOpen`.
    IEvent<>& OpenRequested() { return proceeded; }

    /// The arrival.
    IPromise<> Animate();

    /// Resolved when the chest has burst and faded.
    IPromise<> OpenChest(Action onExplosionStarted);

private:
    void Build(const CreateArgs& args);
    void CreateSetting(const Ref<QdTexture>& texture);
    void CreateTitle(const Ref<QdTexture>& texture, Engine::Color tierColor);
    void AnimateTitle();
    IPromise<> DropChest();

    Ref<QdAudioClip> aclLightDrop;
    bool autoOpen = false;
    Ref<Chest> chest;
    Ref<Image> glow;
    Ref<Image> podium;
    Ref<Label> title1;
    Ref<Label> title2;
    Ref<Image> titleHalftone;
    Ref<Image> titleHalftoneStars;
};

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
