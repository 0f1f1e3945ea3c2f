/*
 * Keeps the platform's games service and the player's profile in step, telling the platform first
 * and saving the profile afterwards. Initialise supplies the profile and starts the adapter; once
 * that is ready, UpdateAll sends the whole state. From then on single achievements follow through
 * the reporter methods and the CharacterUpgraded message. The guards log an exception and drop the
 * rest of that one operation.
 */
#include "Application/Services/StoreSocialService.h"

#include "Domain.Static/Repos/AchievementRepo.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Domain/Achievements/AchievementCalculator.h"
#include "Domain/Achievements/ActiveAchievement.h"
#include "Domain/DomainMessages.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <exception>
#include <utility>

namespace Quandrel::Games::Vtx {

StoreSocialService::StoreSocialService(Ref<AchievementCalculator> calculator, Ref<AchievementRepo> achievementRepo,
                                       Ref<IMessageBus> messageBus, Ref<IStoreSocialAdapter> adapter)
    : calculator(std::move(calculator)),
      achievementRepo(std::move(achievementRepo)),
      messageBus(std::move(messageBus)),
      adapter(std::move(adapter)) {}

void StoreSocialService::Start(const Ref<IScope>& scope) {
    messageBus->SubscribeTo<CharacterUpgraded>(scope, {this, &StoreSocialService::OnCharacterUpgraded});
}

bool StoreSocialService::IsSignedIn() const {
    return TryOrLog(logger, "Unable to get IsSignedIn.", [&] { return adapter->IsSignedIn(); });
}

void StoreSocialService::DisplayDashboard() {
    TryOrLog(logger, "Unable to DisplayDashboard.", [&] { adapter->DisplayDashboard(); });
}

void StoreSocialService::Initialise(const Ref<UserProfile>& profile) {
    userProfile = profile;
    // The exchange sets the flag and returns its old value, so the first call starts the adapter
    // and later calls only replace the profile.
    if (!std::exchange(signInRequested, true)) {
        // The caller does not wait for the sign-in. Its outcome can be dropped because
        // InitialiseAdapter catches its own exceptions.
        InitialiseAdapter().DiscardOutcome();
    }
}

void StoreSocialService::ResetAllAchievements() {
    TryOrLog(logger, "Unable to ResetAllAchievements.", [&] {
        // The platform goes first, so if it throws, the profile keeps its achievements.
        adapter->ResetAllAchievements();
        if (userProfile) {
            userProfile->ResetAchievements();
            userProfile->Save();
        }
    });
}

void StoreSocialService::ReportComplete(const Achievement& achievement) {
    TryOrLog(logger, "Unable to ReportComplete.", [&] {
        adapter->AchievementCompleted(achievement);
        if (userProfile) {
            userProfile->CompleteAchievement(achievement);
            userProfile->Save();
        }
    });
}

void StoreSocialService::ReportSeasonUnlocked(int seasonNum) {
    // The lookup is inside the guard too, so an exception from finding the season's achievement is
    // logged and does not reach the caller.
    TryOrLog(logger, "Unable to ReportSeasonUnlocked.", [&] { ReportComplete(achievementRepo->GetForSeason(seasonNum)); });
}

void StoreSocialService::UpdateAll() {
    if (!userProfile) {
        return;
    }

    TryOrLog(logger, "Unable to UpdateAll.", [&] {
        const ActiveAchievements all = calculator->CalculateFor_All(*userProfile);
        adapter->AchievementsCompleted(all.Complete);
        // ReportComplete is not used here because it would send and save each achievement by
        // itself. With three complete ones, this way makes one adapter call for them and one Save
        // at the end.
        for (const Achievement& achievement : all.Complete) {
            userProfile->CompleteAchievement(achievement);
        }

        adapter->AchievementsProgressed(Lookup::Select(all.Incomplete, &Achievement::IsIncremental));
        userProfile->Save();
    });
}

Task<> StoreSocialService::InitialiseAdapter() {
    try {
        co_await adapter->Initialise();
        // Runs only after the adapter is ready. It reads the profile at this point, so a profile
        // replaced during the wait is the one sent.
        UpdateAll();
    } catch (const OperationCanceledException&) { // NOLINT(bugprone-empty-catch)
        // The player chose not to sign in.
    } catch (...) {
        logger->Info("Unable to Initialise.", {Arg::Exception(std::current_exception())});
    }
}

void StoreSocialService::OnCharacterUpgraded() {
    if (!userProfile) {
        return;
    }

    TryOrLog(logger, "Unable to OnCharacterUpgraded.", [&] {
        const auto achievement = calculator->Calculate_ForCharacterUpgraded(*userProfile);
        // The calculation may give no achievement, or one still in progress. Neither is reported
        // here; progress is sent by UpdateAll.
        if (achievement && achievement->IsComplete()) {
            ReportComplete(*achievement);
        }
    });
}

} // namespace Quandrel::Games::Vtx
