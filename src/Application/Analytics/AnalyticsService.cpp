/*
 * Connects analytics to the message bus and reports sessions and onboarding. Start subscribes the
 * handlers that pass sign-ins, sign-outs, resets, spend profiles and advert revenue to the cloud.
 * Onboarding relies on local counts of tutorial and first-match starts, so that each attempt can
 * be sent with its number.
 */
#include "Application/Analytics/AnalyticsService.h"

#include "Application/Messages/ProfileMessages.h"

#include <utility>

namespace Quandrel::Games::Vtx {

AnalyticsService::AnalyticsService(Ref<CloudAnalytics> cloud, Ref<IAttributionAnalytics> attribution,
                                   const Ref<IScopedLocalNameValueStoreFactory>& stores, Ref<IMessageBus> messageBus)
    : cloud(std::move(cloud)),
      attribution(std::move(attribution)),
      state(stores->Create("AnalyticsState")),
      messageBus(std::move(messageBus)) {}

// Before this runs, bus messages go unreported, while the direct report methods do not depend on
// it.
void AnalyticsService::Start(const Ref<IScope>& scope) {
    messageBus->SubscribeTo<UserProfileReset>(scope, {this, &AnalyticsService::OnUserProfileReset});
    messageBus->SubscribeTo<UserSignedIn>(scope, {this, &AnalyticsService::OnUserSignedIn});
    messageBus->SubscribeTo<UserSignedOut>(scope, {this, &AnalyticsService::OnUserSignedOut});
    messageBus->SubscribeTo<UserSpendProfileUpdated>(scope, {this, &AnalyticsService::OnUserSpendProfileUpdated});
    messageBus->SubscribeTo<AdRevenueReported>(scope, {this, &AnalyticsService::OnAdRevenueReported});
}

void AnalyticsService::Initialise(const Ref<UserProfile>& userProfile, const std::string& userId) {
    Guard(__func__, [&] { cloud->Initialise(userProfile, userId); });
}

bool AnalyticsService::SetCurrentScreen(const std::type_info& screenType) {
    // A failure yields false, the default value of bool.
    return Guard(__func__, [&] { return cloud->SetCurrentScreen(screenType); });
}

void AnalyticsService::UnsupportedProfileVersion(int currentVersion, int maxSupportedVersion) {
    Guard(__func__,
          [&] { cloud->LogEvent("unsupported_profile_version", {{"max", maxSupportedVersion}, {"value", currentVersion}}); });
}

void AnalyticsService::Onboarding(OnboardingStep step) {
    Guard(__func__, [&] {
        switch (step) {
        case OnboardingStep::TutorialStart:
            cloud->LogEvent("tutorial_begin");
            state.CountTutorialStart();
            // Reads the count after CountTutorialStart, so the number includes this start.
            LogOnboardingAttempt(step, state.Onboarding_TutorialStart_Count());
            break;
        case OnboardingStep::TutorialComplete:
            cloud->LogEvent("tutorial_complete");
            // The attribution service is told of the tutorial's end but not of its start.
            attribution->TutorialComplete();
            break;
        // Completion is both a status and a step: it falls through to send onboarding_progress
        // like the steps without a case of their own.
        case OnboardingStep::Complete: cloud->SetOnboardingStatus(true); [[fallthrough]];
        default: cloud->LogEvent("onboarding_progress", {{"step", step}});
        }
    });
}

void AnalyticsService::OnboardingFirstMatchLose() {
    Guard(__func__, [&] { LogOnboardingAttempt(OnboardingStep::FirstMatchLose, state.Onboarding_FirstMatchStart_Count()); });
}

void AnalyticsService::OnboardingFirstMatchStart() {
    // Sends nothing. It must come before the match's win or loss, because those read this count
    // without raising it.
    Guard(__func__, [&] { state.CountFirstMatchStart(); });
}

void AnalyticsService::OnboardingFirstMatchWin() {
    Guard(__func__, [&] { LogOnboardingAttempt(OnboardingStep::FirstMatchWin, state.Onboarding_FirstMatchStart_Count()); });
}

void AnalyticsService::SpendEvaluationComplete(SpendProfile spendProfile) {
    Guard(__func__, [&] { cloud->LogEvent("spend_evaluation_complete", {{"spend_profile", spendProfile}}); });
}

void AnalyticsService::LogOnboardingAttempt(OnboardingStep step, int count) {
    cloud->LogEvent("onboarding_progress", {{"step", step}, {"count", count}});
}

void AnalyticsService::OnAdRevenueReported(const AdRevenueReported& message) {
    cloud->LogEvent("ad_impression",
                    {{"ad_platform", message.AdPlatform}, {"currency", message.CurrencyCode}, {"value", message.Revenue}});
}

// Resets the cloud side and the local counts together, so the attempts of a new profile do not
// continue the old numbering.
void AnalyticsService::OnUserProfileReset() {
    cloud->Reset();
    state.Reset();
}

void AnalyticsService::OnUserSignedIn(const UserSignedIn& message) {
    cloud->SetUserId(message.UserId);
}

void AnalyticsService::OnUserSignedOut() {
    // An absent id stands for no signed-in user.
    cloud->SetUserId(std::nullopt);
}

void AnalyticsService::OnUserSpendProfileUpdated(const UserSpendProfileUpdated& message) {
    cloud->SetSpendProfile(message.NewSpendProfile);
}

} // namespace Quandrel::Games::Vtx
