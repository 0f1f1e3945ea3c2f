/*
 * Decides after a match whether an interstitial ad is due, gets it ready and shows it, and passes
 * the ads consent dialog's steps to its adapter. Preparing and showing are separate calls that
 * share one rule and one placement but no stored answer, so both need the same winner flag to
 * agree.
 */
#include "Application/UseCases/InterstitialAds.h"

#include "Application/IAnalytics.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/UseCases/AdRules.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Logging/Arg.h"

#include <exception>

namespace Quandrel::Games::Vtx {

void AppRequestsPrepareInterstialAdForMatchResults::Execute(bool isP1Winner) {
    Guarded([&] {
        if (Use<ShouldShowUserAdForMatchResults>()->Execute(isP1Winner)) {
            Resolve<IAdProvider>()->PrepareInterstitialAd(ShouldShowUserAdForMatchResults::Placement);
        }
    });
}

Task<> AppRequestsShowInterstialAdForMatchResults::ExecuteAsync(bool isP1Winner) {
    constexpr AdPlacement placement = ShouldShowUserAdForMatchResults::Placement;
    try {
        // The rule is asked again here, so an ad prepared earlier is still skipped if the answer
        // has since changed.
        if (!Use<ShouldShowUserAdForMatchResults>()->Execute(isP1Winner)) {
            co_return;
        }
        // Only a true result is counted as watched; false ends the task without an event or a
        // warning.
        if (co_await Resolve<IAdProvider>()->ShowInterstitialAd(placement)) {
            Analytics()->InterstitialAdWatched(placement);
        }
    } catch (const AdUnavailableException&) { // NOLINT(bugprone-empty-catch)
        // Having no advert loaded is routine.
    } catch (...) {
        Logger()->Warning("Unable to show interstitial ad.",
                          {Arg::Enum("placement", placement), Arg::Exception(std::current_exception())});
    }
}

bool AppRequestsCanShowAdsConsentDialog::Execute() {
    return Guarded([&] { return Resolve<IAdsConsentAdapter>()->CanShowConsentDialog(); });
}

bool AppRequestsPrepareAdsConsentDialog::Execute() {
    return Guarded([&] { return Resolve<IAdsConsentAdapter>()->PrepareConsentDialog(); });
}

Task<> UserRequestsAdsConsentDialog::Execute() {
    try {
        co_await Resolve<IAdsConsentAdapter>()->ShowConsentDialog();
    } catch (...) {
        LogStandardError();
    }
}

} // namespace Quandrel::Games::Vtx
