#pragma once

#include "Presentation/Controls/Rewards/StandardCurrencyRewarder.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Controls/Trays/ProfileTray.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

class Offers;
class PowerPacks;
class ShopPresenter;

/// The shop's header and trays, over one scrolling list of all that is on sale.
class ShopView final : public ViewOf<ShopModel, ShopPresenter> {
public:
    // Each flies what was bought from its card into its tray.
    IPromise<> CoinPackPurchased(CoinPackType type, const Ref<ICurrencySource>& source, UpdatedField<int> coins,
                                 UpdatedField<int> gems);
    IPromise<> CreditPackPurchased(CreditPackType type, const Ref<ICurrencySource>& source, UpdatedField<int> credits,
                                   UpdatedField<int> gems);
    IPromise<> GemPackPurchased(GemPackType type, const Ref<ICurrencySource>& source, UpdatedField<int> gems);

    /// Shows the offers that the model has left. With the last one the carousel goes, and the list closes up.
    IPromise<> RebuildOffers();

    /// Hides the two landing points again that only an offer's rewards show.
    void OfferPurchased();

    // Where an offer's rewards land.
    const Ref<CurrencyTray>& FirmCurrencyTray() const { return creditsTray; }
    const Ref<CurrencyTray>& HardCurrencyTray() const { return gemsTray; }
    const Ref<CurrencyTray>& SoftCurrencyTray() const { return coinsTray; }
    const Ref<Vtx::ProfileTray>& ProfileTray() const { return profileTray; }
    const Ref<Vtx::TokenDoublerPanel>& TokenDoublerPanel() const { return tokenDoublerPanel; }

private:
    /// Over four frames.
    Task<> BuildOverFrames() override;
    void BuildBackground();
    void BuildHeader();
    /// Over four frames, the first of them the header's.
    Task<> BuildSections();
    void BuildRewardTargets();
    void CreateDivider(const Ref<Control>& parent, float y);

    Task<> OnOpen(bool animate) override;
    IPromise<> Open();
    void ReadyPowerPackInfoOverFrames();
    IPromise<> RollTo(ShopSection section);
    float ScrollPosOf(ShopSection section) const;

    Ref<QdMaterial> commonMat;
    Ref<CurrencyTray> coinsTray;
    Ref<CurrencyTray> creditsTray;
    Ref<CurrencyTray> gemsTray;

    Ref<QdScrollViewVertical> scrollView;
    Ref<Offers> offers;
    Ref<PowerPacks> powerPacks;
    Ref<Control> coinPacks;
    Ref<Control> creditPacks;
    Ref<Control> gemPacks;

    Ref<StandardCurrencyRewarder> rewarder;
    Ref<StandardCurrencyRewarder> creditsRewarder;
    Ref<Vtx::ProfileTray> profileTray;
    Ref<Vtx::TokenDoublerPanel> tokenDoublerPanel;
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
