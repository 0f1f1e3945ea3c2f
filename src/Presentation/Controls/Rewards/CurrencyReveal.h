#pragma once

#include "Core/Currency.h"
#include "Presentation/Atlases/Interfaces/ICurrencyRevealSprites.h"
#include "Presentation/Controls/Rewards/RevealStage.h"

#include <vector>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class CurrencyTray;
class Flocker;

/// A reward, and the balances before it.
struct CurrencyRevealModel {
    int InitialFirmCcy = 0;
    int InitialHardCcy = 0;
    int InitialSoftCcy = 0;
    ICurrency Reward;
};

/// Shows one currency reward over the whole screen and pours it into its tray.
class CurrencyReveal final : public RevealStage {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
        bool CreateGlow = false;
        const ICurrencyRevealSprites* Sprites = nullptr;
    };

    /// Nothing shows until `Animate`.
    static Ref<CurrencyReveal> Create(const CreateArgs& args, const CurrencyRevealModel& model);

    /// Raised by the first touch after the animation.
    IEvent<>& Complete() { return proceeded; }

    IPromise<> Animate();

private:
    void Build(const CreateArgs& args, const CurrencyRevealModel& model);
    void CreateTrays(const CreateArgs& args, const CurrencyRevealModel& model);
    IPromise<> Animate_Icon();
    IPromise<> Animate_Label();
    IPromise<> Animate_Reward();

    Ref<Image> ccyIcon;
    Ref<Label> ccyRewardLabel;
    Ref<Control> characterCardGlow;
    Ref<Flocker> flocker;
    ICurrency reward;
    Ref<QdAudioEmitter2D> sfxAnimateIn;
    Ref<Image> splash;
    Ref<CurrencyTray> targetCcyTray;
    std::vector<Ref<CurrencyTray>> trays;
};

} // namespace Quandrel::Games::Vtx
