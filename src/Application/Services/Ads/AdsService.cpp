/*
 * Stands between the game and the ad mediation adapter: it asks the regulator before an advert is
 * prepared or shown, reports back once one was shown, and turns the adapter's events into bus
 * messages. Start comes first, since it stores the scope that the mediator is later started with.
 * StartNewSession then supplies the profile that earns the revenue. An interstitial needs a
 * mediator that already accepts requests, while a rewarded advert starts the mediator itself and
 * waits for it.
 */
#include "Application/Services/Ads/AdsService.h"

#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Text/Culture.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Values/RaisedFlag.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr TimeSpan MediatorTimeout = TimeSpan::FromSeconds(30);

std::string UnableTo(std::string_view operation, AdPlacement placement) {
    return fmt::format("Unable to {} for placement '{}'.", operation, EnumName(placement));
}

} // namespace

AdsService::AdsService(Ref<IAdMediationAdapter> adapter, Ref<IAdsRegulator> regulator, Ref<IAdTrackingAuthAdapter> trackingAuth,
                       Ref<IMessageBus> messageBus)
    : adapter(std::move(adapter)),
      regulator(std::move(regulator)),
      trackingAuth(std::move(trackingAuth)),
      messageBus(std::move(messageBus)) {}

void AdsService::Start(const Ref<IScope>& serviceScope) {
    // The stored scope doubles as the mark of having started, so a second call does not subscribe
    // the handlers twice.
    if (scope.IsSet()) {
        return;
    }

    scope = serviceScope;
    messageBus->SubscribeTo<AppRestartRequested>(serviceScope, {this, &AdsService::OnAppRestartRequested});
    adapter->AdRevenueReported().Add(serviceScope, {this, &AdsService::OnAdRevenueReported});
    adapter->InterstitialAd_Available().Add(serviceScope, {this, &AdsService::AnnounceAvailability});
    adapter->InterstitialAd_Unavailable().Add(serviceScope, {this, &AdsService::AnnounceAvailability});
    adapter->RewardedAd_Available().Add(serviceScope, {this, &AdsService::OnRewardedAdAvailable});
    adapter->RewardedAd_Unavailable().Add(serviceScope, {this, &AdsService::OnRewardedAdUnavailable});
}

Task<> AdsService::StartNewSession(Ref<UserProfile> profile) {
    userProfile = std::move(profile);
    // Lowered until the session is ready: meanwhile reported revenue is ignored and a restart
    // request is vetoed.
    initialised = false;

    try {
        // Awaited before the mediator is started, so the player has answered the tracking prompt
        // by then. The method catches its own errors, so a failed prompt does not end the
        // session's start.
        co_await RequestTrackingAuthorization();
        regulator->StartNewSession();

        // For everybody else the mediator starts with the first rewarded advert.
        if (regulator->WillShowInterstitials()) {
            // Not awaited, so the session does not wait up to 30 seconds for a slow mediator.
            adapter->Initialise(scope.Lock(), MediatorTimeout).DiscardOutcome();
        }
    } catch (const AdMediatorUnavailableException&) {
        logger->Warning("Unable to initialise the ad mediator.", {Arg::Exception(std::current_exception())});
    } catch (...) {
        logger->Error("Unable to AdsService.StartNewSession", std::current_exception());
    }
    // Raised after a failure too; otherwise restart requests would go on being vetoed and revenue
    // ignored.
    initialised = true;
}

void AdsService::PrepareInterstitialAd(AdPlacement placement) {
    TryOrLog(logger, UnableTo("PrepareInterstitialAd", placement), [&] {
        if (CanShow(placement)) {
            adapter->PrepareInterstitialAd();
        }
    });
}

void AdsService::PrepareRewardedAd(AdPlacement placement) {
    TryOrLog(logger, UnableTo("PrepareInterstitialAd", placement), [&] {
        if (CanShow(placement)) {
            adapter->PrepareRewardedAd();
        }
    });
}

Task<bool> AdsService::ShowInterstitialAd(AdPlacement placement) {
    // A mediator that is still starting also gives false here, as this method does not wait for
    // it.
    if (!CanShow(placement)) {
        co_return false;
    }

    try {
        // Lives across the await, so a restart request that arrives during the advert finds
        // showingAd raised.
        const RaisedFlag showing(showingAd);
        const bool wasShown = co_await adapter->ShowInterstitialAd(placement);
        // An advert that was not displayed must not use up the placement's daily cap or restart
        // its pacing.
        if (wasShown) {
            regulator->AdShown(placement);
        }
        co_return wasShown;
    } catch (...) {
        logger->Info(UnableTo("ShowInterstitialAd", placement), {Arg::Exception(std::current_exception())});
        throw;
    }
}

Task<> AdsService::ShowRewardAd(AdPlacement placement, TimeSpan loadTimeout) {
    if (!regulator->ShouldShowForPlacement(placement)) {
        co_return;
    }

    try {
        const RaisedFlag showing(showingAd);
        // For players without interstitials this is what first starts the mediator, since
        // StartNewSession leaves it alone. The call is repeated for each rewarded advert.
        co_await adapter->Initialise(scope.Lock(), MediatorTimeout);
        // Checked only now, because before Initialise has completed a mediator that is not ready
        // would be no surprise.
        if (!adapter->CanRequestAds()) {
            throw AdMediatorUnavailableException("Unable to show reward ad. The ad mediator is not ready.");
        }

        co_await adapter->ShowRewardedAd(placement, loadTimeout);
        // Reached only when the adapter did not throw, so a cancelled or failed advert is not
        // counted as watched.
        regulator->AdShown(placement);
    } catch (const AdMediatorUnavailableException&) {
        // Caught ahead of the general handler, so that this outcome reaches the caller without a
        // log entry.
        throw;
    } catch (const UserCancelledRewardAdException&) {
        throw;
    } catch (const OperationCanceledException&) {
        logger->Info(UnableTo("ShowRewardAd", placement) + " The task was canceled.");
        throw;
    } catch (...) {
        logger->Info(UnableTo("ShowRewardAd", placement), {Arg::Exception(std::current_exception())});
        throw;
    }
}

Task<> AdsService::RequestTrackingAuthorization() {
    // The flag is set before the first await, so a session started meanwhile neither prompts again
    // nor repeats the broadcast.
    if (std::exchange(trackingRequested, true)) {
        co_return;
    }

    try {
        const AdTrackingAuthStatus status = trackingAuth->GetStatus();
        logger->Info("Tracking authorization status: " + EnumName(status));

        if (status == AdTrackingAuthStatus::NotDetermined) {
            logger->Info("Requesting tracking authorization.");
            const AdTrackingAuthStatus answer = co_await trackingAuth->RequestAuthAsync();
            logger->Info("Request to track returned: " + EnumName(answer));
            if (answer == AdTrackingAuthStatus::NotDetermined) {
                logger->Error("User shown request to track prompt but NotDetermined returned.");
            }
        }
    } catch (...) {
        logger->Error("Unable to RequestTrackingAuthorization.", std::current_exception());
    }
    // Sent whatever the answer, and after an exception as well, so listeners learn that the
    // tracking step is over.
    messageBus->Broadcast(AdTrackingInitialised{});
}

bool AdsService::CanShow(AdPlacement placement) const {
    // The adapter is asked first, so the regulator does not run its checks, or log a refusal,
    // while no advert can be requested.
    return adapter->CanRequestAds() && regulator->ShouldShowForPlacement(placement);
}

void AdsService::OnAdRevenueReported(const AdRevenue& revenue) {
    // Before the first session there may be no profile to record on.
    if (!initialised) {
        return;
    }
    if (revenue.Revenue <= 0) {
        logger->Error("AdRevenue reported with zero or negative revenue.",
                      {Arg::String("ad_platform", revenue.AdPlatform), Arg::String("currency_code", revenue.CurrencyCode),
                       Arg::Double("revenue", revenue.Revenue)});
        return;
    }

    TryOrLog(logger, "Unable to record AdRevenue.", [&] {
        // Only dollars are added to the profile, in any letter case, so amounts in different
        // currencies are not summed.
        if (ToLower(revenue.CurrencyCode, Culture::Invariant) == "usd") {
            userProfile->RecordAdRevenue(revenue.Revenue);
            userProfile->Save();
        } else {
            logger->Error("AdRevenue reported with non-USD currency code.");
        }
        // Goes out for other currencies too; the currency check limits only what the profile
        // records.
        messageBus->Broadcast(AdRevenueReported{revenue});
    });
}

void AdsService::OnAppRestartRequested(const AppRestartRequested& request) {
    // The veto is written into the message itself, which the sender reads after its broadcast.
    if (showingAd) {
        request.Veto("AdsService", "Advert in progress.");
    } else if (!initialised) {
        request.Veto("AdsService", "Initialising Ad Service.");
    }
}

void AdsService::OnRewardedAdAvailable() {
    messageBus->Broadcast(RewardedAdAvailable{});
    AnnounceAvailability();
}

void AdsService::OnRewardedAdUnavailable() {
    messageBus->Broadcast(RewardedAdUnavailable{});
    AnnounceAvailability();
}

void AdsService::AnnounceAvailability() {
    // Both kinds are read afresh whichever event came in, so a listener gets the full state from
    // one message.
    messageBus->Broadcast(AdsAvailabilityUpdated{adapter->IsInterstitialAdReady(), adapter->IsRewardedAdReady()});
}

} // namespace Quandrel::Games::Vtx
