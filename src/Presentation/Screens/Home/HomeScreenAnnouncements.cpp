/*
 * Turns an announcement kind into an object that carries its wipe colour and, when executed, asks
 * the presenter for the matching popup. The colour is fixed when the object is created, while the
 * showing is recorded and the popup requested only on Execute. The promise that comes back steers
 * the chain of announcements: a resolved one lets the next follow, a rejected one ends the chain.
 */
#include "Presentation/Screens/Home/HomeScreenAnnouncements.h"

#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/StoreOffers.h"
#include "Presentation/Bases/PresentationExceptions.h"
#include "Presentation/Screens/Home/HomePresenter.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

using Kind = HomeScreenAnnouncement;

// Here a rejection is a signal, not a failure. It is returned and not thrown, so the catch in
// Execute does not log it as an error.
IPromise<> BreakChain(const std::string& reason) {
    return Promise<>::Rejected(std::make_exception_ptr(QdBreakChain(reason)));
}

// A lookup that throws is logged and then treated like having no active offer: both give the fixed
// colour, so the announcement can still be created.
std::optional<Engine::Color> GlobalOfferColor(const UseCaseFactory& useCases) {
    const auto offer = TryOrLog("Unable to construct HomeScreenAnnouncement_GlobalOffer.",
                                [&] { return useCases.Get<AppRequestsActiveGlobalOffer>()->Execute(); });
    return offer ? VtxColors::GetForGlobalOffer(offer->Id) : QdColor::FromHex("51AE3B");
}

// The event id matters to Event_SkinEvent alone: Tennis gets 7FB450, every other id 78B8E7.
// InAppReview, PowerPackShopUnlocked and SignInReminder fall to the default and have no wipe
// colour.
std::optional<Engine::Color> WipeColorOf(Kind kind, const UseCaseFactory& useCases, SkinEventId skinEventId) {
    switch (kind) {
    case Kind::Event_SkinEvent: return QdColor::FromHex(skinEventId == SkinEventId::Tennis ? "7FB450" : "78B8E7");
    case Kind::Event_WelcomeParty:
    case Kind::Event_WelcomePartyReminder: return QdColor::FromHex("FB5195");
    case Kind::Event_WinStreak: return QdColor::FromHex("04749F");
    case Kind::FreeGift_FirstStarLeague: return QdColor::FromHex("00AA38");
    case Kind::GlobalOffer: return GlobalOfferColor(useCases);
    case Kind::LocalOffer_StarPack: return QdColor::FromHex("1E5E79");
    case Kind::LocalOffer_WelcomeOffer: return QdColor::FromHex("8463F0");
    case Kind::VipConversion_FinalDay:
    case Kind::VipConversion_MaxTier:
    case Kind::VipConversion_SeasonStart: return QdColor::FromHex("174982");
    default: return std::nullopt;
    }
}

/// The showing is recorded first, so a popup that fails to open is not announced for ever.
class Announcement final : public IHomeScreenAnnouncement {
public:
    Announcement(Kind kind, Ref<IUseCaseFactory> useCases, std::optional<Engine::Color> wipeColor)
        : kind(kind), useCases(std::move(useCases)), wipeColor(wipeColor) {}

    std::optional<Engine::Color> WipeColor() const override { return wipeColor; }

    // Turns an exception into a rejected promise, so the caller has one kind of failure to handle.
    // It catches only what is thrown before OnExecute hands back its promise.
    IPromise<> Execute(HomePresenter& presenter) override {
        try {
            return OnExecute(presenter);
        } catch (...) {
            QdLog::Error(Format("Unable to HomeScreenAnnouncement_{0}.Execute.", EnumName(kind)), std::current_exception());
            return Promise<>::Rejected(std::current_exception());
        }
    }

private:
    IPromise<> OnExecute(HomePresenter& presenter) const {
        switch (kind) {
        // No recording step here: the presenter runs UserOpensSkinEvent while it builds the
        // popup's model.
        case Kind::Event_SkinEvent: return presenter.SkinEventRequested();
        case Kind::Event_WelcomeParty: return presenter.WelcomePartyRequested();
        // Opens the same popup as Event_WelcomeParty; only the recording differs.
        case Kind::Event_WelcomePartyReminder:
            useCases->Get<AppShowedWelcomePartyReminderAnnouncement>()->Execute();
            return presenter.WelcomePartyRequested();
        case Kind::Event_WinStreak:
            useCases->Get<AppShowedWinStreakEventAnnouncement>()->Execute();
            return presenter.WinStreakRequested(true);
        case Kind::FreeGift_FirstStarLeague:
            useCases->Get<AppShowedFreeGiftHsa>()->Execute();
            return presenter.FreeGiftRequested_FirstStarLeague();
        case Kind::GlobalOffer: return ShowGlobalOffer(presenter);
        case Kind::InAppReview:
            // Returns as soon as the review has been started, so the chain is broken while the
            // review may still be running.
            presenter.InAppReviewRequested();
            return BreakChain("InAppReview shows a native dialog. We break the chain because transitions are clunky.");
        case Kind::LocalOffer_StarPack: return ShowLocalOffer(presenter, SpecialPackType::SP02);
        case Kind::LocalOffer_WelcomeOffer: return ShowLocalOffer(presenter, SpecialPackType::SP01);
        case Kind::PowerPackShopUnlocked:
            // The presenter records this showing itself, after locking touch.
            presenter.PowerPackShopUnlocked();
            return BreakChain("PowerPackShopUnlocked breaks the chain to transition to the Shop.");
        case Kind::SignInReminder: return presenter.SignInReminderRequested();
        case Kind::VipConversion_FinalDay: return ShowVipOffer(presenter, VipConversionType::FinalDay);
        case Kind::VipConversion_MaxTier: return ShowVipOffer(presenter, VipConversionType::MaxTier);
        case Kind::VipConversion_SeasonStart: return ShowVipOffer(presenter, VipConversionType::Standard);
        // CreateAnnouncement refuses None, so this case only completes the switch. It would
        // resolve and let the chain go on.
        case Kind::None: break;
        }
        return Promise<>::Resolved();
    }

    IPromise<> ShowGlobalOffer(HomePresenter& presenter) const {
        // It may have ended since the model was built.
        const auto offer = useCases->Get<AppRequestsActiveGlobalOffer>()->Execute();
        // Resolved and not rejected, so an offer that has ended does not hold back the
        // announcements after it.
        if (!offer) {
            QdLog::Error("Unable to show HomeScreenAnnouncement_GlobalOffer because there is no active global offer.");
            return Promise<>::Resolved();
        }

        // Uses the id just fetched, so the offer recorded and the offer shown are the same one.
        useCases->Get<AppShowedSpecialPackOfferScreen>()->Execute(offer->Id);
        return presenter.GlobalOfferRequested(offer->Id);
    }

    IPromise<> ShowLocalOffer(HomePresenter& presenter, SpecialPackType packType) const {
        useCases->Get<AppShowedSpecialPackOfferScreen>()->Execute(packType);
        return presenter.SpecialPackOfferAnnouncementRequested(packType);
    }

    IPromise<> ShowVipOffer(HomePresenter& presenter, VipConversionType conversionType) const {
        useCases->Get<AppShowedVipConversionAnnouncement>()->Execute(conversionType);
        return presenter.VipConversionRequested(conversionType);
    }

    Kind kind;
    Ref<IUseCaseFactory> useCases;
    std::optional<Engine::Color> wipeColor;
};

} // namespace

// Gives null for a kind it cannot show, so the caller must check before adding the result to a
// list. The use case factory must not be null, as it is dereferenced for the colour.
Ref<IHomeScreenAnnouncement> CreateAnnouncement(Kind kind, const Ref<IUseCaseFactory>& useCases, SkinEventId skinEventId) {
    // IsDefined catches a number cast to the enum that matches no enumerator, which the comparison
    // with None would let through.
    if (kind == Kind::None || !IsDefined(kind)) {
        QdLog::Warning(Format("Unrecognised HomeScreenAnnouncement: {0}", EnumName(kind)));
        return nullptr;
    }
    return Make<Announcement>(kind, useCases, WipeColorOf(kind, *useCases, skinEventId));
}

} // namespace Quandrel::Games::Vtx::Screens::Home
