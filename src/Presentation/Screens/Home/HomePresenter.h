#pragma once

#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/History/UserHistory.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Shop/ShopSection.h"
#include "Quandrel.Core/Async/Promise.h"

namespace Quandrel::Games::Vtx::Screens::Shop {
struct ShopModel;
} // namespace Quandrel::Games::Vtx::Screens::Shop

namespace Quandrel::Games::Vtx::Screens::Home {

class HomeView;

/// Turns the hub's taps and announcements into popups and changes of screen, and keeps what it shows up to date.
/// The view is locked from each request until the player is back on the hub.
class HomePresenter final : public Presenter<HomeModel, HomeView> {
public:
    // To another screen
    void CharacterSelectorRequested();
    void PlayRequested();
    void RoadToGloryRequested();
    void SeasonPassRequested();
    void ShopRequested(Shop::ShopSection scrollToSection);
    void ShowChallengesRequested();
    void StarLeagueRequested();

    // Over the hub
    void AvatarSelectorRequested();
    void GetAdBlockRequested();
    void GetTokenDoublerRequested();
    void ProfileRequested();
    void SettingsRequested();
    void WatchAdForFreeCoinsRequested();

    // Announcements: each ends when its popup has closed and what follows from it has been played.
    IPromise<> FreeGiftRequested_FirstStarLeague();
    IPromise<> GlobalOfferRequested(SpecialPackType id);
    IPromise<> SignInReminderRequested();
    IPromise<> SkinEventRequested();
    IPromise<> SpecialPackOfferAnnouncementRequested(SpecialPackType packType);
    IPromise<> VipConversionRequested(VipConversionType conversionType);
    IPromise<> WelcomePartyRequested();
    IPromise<> WinStreakRequested(bool animateIn);

    // Announcements after which no other can follow
    void InAppReviewRequested();
    void PowerPackShopUnlocked();

private:
    using BeforeOpen = Callback<void(const Ref<PopupScreen>&)>;

    void OnBind() override;

    void OpenOverHub(ModelFactory createModel, BeforeOpen beforeOpen = nullptr);
    /// Shows the balances above a popup in which they can be spent.
    void SurfaceTraysWhileOpen(const Ref<PopupScreen>& popup);
    /// Gives the popup's result. A popup that cannot be opened is logged, and gives none.
    IPromise<PopupResult> OpenAnnouncementPopup(const ModelFactory& createModel, bool animate = false,
                                                BeforeOpen beforeOpen = nullptr);
    /// For a popup whose result does not matter.
    IPromise<> Announce(ModelFactory createModel, bool animate = false);

    IPromise<PopupResult> OpenOffer(ModelFactory createModel);
    /// Only if the result says that a skin was taken.
    IPromise<> CelebrateSkin(PopupResult result, Action updatePanel);

    void OfferDoublersBeforeMatch();
    IPromise<> OnDoublerTopUpClosed(PopupResult result);
    void EnterMatchmaking();
    /// Made once the still of the hub is up.
    Shop::ShopModel ShopModel(Shop::ShopSection scrollToSection) const;
    IPromise<> OpenPowerPackShop();
    Task<> RequestReview(Ref<IScope> scope);
    Task<> WatchAdForFreeCoins(Ref<IScope> scope);
    void EndFreeCoinsAd();
};

using IHomePresenter = HomePresenter;

} // namespace Quandrel::Games::Vtx::Screens::Home
