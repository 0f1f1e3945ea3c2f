#pragma once

#include "Presentation/Controls/Trays/ICurrencySource.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <cstddef>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Shop {

class ShopView;

/// Runs what the player asks for in the shop. Touch input is off from the start of a request to its end.
class ShopPresenter final : public Presenter<ShopModel, ShopView> {
public:
    void BackRequested();

    // `source` is the tapped card.
    void PurchaseCoinPackRequested(const CoinPackModel& pack, const Ref<ICurrencySource>& source);
    void PurchaseCreditPackRequested(const CreditPackModel& pack, const Ref<ICurrencySource>& source);
    void PurchaseGemPackRequested(const GemPackModel& pack, const Ref<ICurrencySource>& source);

    void PurchasePowerPackRequested(PowerPackType type);
    /// Shapes the next text that the information on one of the power packs would show, for the frames before a tap asks
    /// for it: the frame of the tap then only makes and lays out the popup. False once none is left.
    bool ReadyPowerPackInfo();
    void ViewOfferRequested(const OfferModel& offer);

private:
    Task<> PurchaseGemPack(GemPackModel pack, Ref<ICurrencySource> source, Ref<IScope> scope);

    void ViewGlobalOfferRequested(SpecialPackType packId);
    void ViewSpecialPackOfferRequested(SpecialPackType packId);
    void OpenOffer(SpecialPackType packId, ModelFactory createModel, Action removeOffer);
    IPromise<> OnOfferClosed(bool wasBought, Action removeOffer);

    IPromise<> EnableTouchInputAfter(IPromise<> animation);

    std::size_t packsReadied = 0;
    std::vector<Label::CreateArgs> packTexts; ///< Of the pack being readied, shaped from the front.
    std::size_t packTextsShaped = 0;
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
