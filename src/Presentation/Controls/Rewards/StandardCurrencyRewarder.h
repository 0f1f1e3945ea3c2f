#pragma once

#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Trays/ICurrencySource.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>

namespace Quandrel::Games {
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class CurrencyTray;
class Flocker;
class SimpleModalLayer;

/// Dims the screen and flies currency from where it was won or bought into its tray. Without a layout it covers the screen.
class StandardCurrencyRewarder final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        std::string AmountFormat = "+{0}";
        Ref<QdMaterial> Material;
        Games::Sprite Sprite;
        float SpriteScaleF = 0.45f;
    };

    struct Reward {
        Ref<CurrencyTray> Tray;
        Ref<ICurrencySource> Source;
        UpdatedField<int> Balance;
        Games::Sprite Sprite;
        Vtx::CurrencyType CurrencyType{};
        int TargetNum = 0; ///< Icons to fly.
        float TargetScaleF = 0.45f;
        std::optional<float> TargetRotation;
        Action OnLanded; ///< Before the screen brightens again.
    };

    static Ref<StandardCurrencyRewarder> Create(const CreateArgs& args);

    /// Resolved when the tray and the source are back in their places and the rewarder is disabled.
    IPromise<> Animate(Reward reward);

private:
    void Build(const CreateArgs& args);

    std::string amountFormat;
    Ref<Label> ccyRewardLabel;
    Ref<Flocker> flocker;
    Ref<SimpleModalLayer> modalLayer;
};

} // namespace Quandrel::Games::Vtx
