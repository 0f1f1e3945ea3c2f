#include "Client.Platforms.Android/AndroidStoreSocialAdapter.h"

#include "Domain/Achievements/ActiveAchievement.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <memory>
#include <string>

namespace Quandrel::Games::Vtx::Android {

namespace {

Callback<void(GamesSignInStatus)> Settling(const TaskCompletionSource<>& signIn) {
    return [signIn](GamesSignInStatus status) {
        switch (status) {
        case GamesSignInStatus::Success: signIn.SetResult(); break;
        case GamesSignInStatus::Canceled: signIn.SetCanceled(); break;
        default: signIn.SetException(QdException("Authentication with the store's games service failed."));
        }
    };
}

} // namespace

AndroidStoreSocialAdapter::AndroidStoreSocialAdapter(const Ref<IGamesServiceSdk>& sdk) {
    TryOrLog("Unable to create the AndroidStoreSocialAdapter.", [&] {
        sdk->SetDebugLog(false);
        instance = sdk;
    });
}

IGamesServiceSdk& AndroidStoreSocialAdapter::Sdk() const {
    if (!instance) {
        throw QdInvalidOperationException("The store's games service could not be set up.");
    }
    return *instance;
}

void AndroidStoreSocialAdapter::AchievementCompleted(const Achievement& achievement) {
    if (achievement.IsIncremental) {
        AchievementProgressed(achievement, achievement.Target);
        return;
    }

    IGamesServiceSdk& sdk = Sdk();
    const std::string& id = achievement.PlayGamesId;
    if (acknowledged->Has(id, AcknowledgedAchievements::Unlocked)) {
        return;
    }
    sdk.UnlockAchievement(id, [id, taken = acknowledged](bool success) {
        if (success) {
            taken->Add(id, AcknowledgedAchievements::Unlocked);
        }
        QdLog::Debug("Reported achievement unlocked.", {Arg::String("id", id), Arg::Bool("success", success)});
    });
}

void AndroidStoreSocialAdapter::AchievementsCompleted(const std::vector<ActiveAchievement>& achievements) {
    for (const ActiveAchievement& achievement : achievements) {
        AchievementCompleted(achievement);
    }
}

void AndroidStoreSocialAdapter::AchievementProgressed(const Achievement& achievement, int progress) {
    IGamesServiceSdk& sdk = Sdk();
    const std::string& id = achievement.PlayGamesId;
    if (acknowledged->Has(id, progress)) {
        return;
    }
    sdk.SetStepsAtLeast(id, progress, [id, progress, taken = acknowledged](bool success) {
        if (success) {
            taken->Add(id, progress);
        }
        QdLog::Debug("Reported achievement progress.",
                     {Arg::String("id", id), Arg::Int("progress", progress), Arg::Bool("success", success)});
    });
}

void AndroidStoreSocialAdapter::AchievementsProgressed(const std::vector<ActiveAchievement>& achievements) {
    for (const ActiveAchievement& achievement : achievements) {
        AchievementProgressed(achievement, achievement.Progress);
    }
}

Task<> AndroidStoreSocialAdapter::Initialise() {
    const TaskCompletionSource<> signIn;
    acknowledged = std::make_shared<AcknowledgedAchievements>();
    Sdk().Authenticate(Settling(signIn));
    return signIn.Task();
}

Task<> AndroidStoreSocialAdapter::SignIn() {
    const TaskCompletionSource<> signIn;
    acknowledged = std::make_shared<AcknowledgedAchievements>();
    Sdk().ManuallyAuthenticate(Settling(signIn));
    return signIn.Task();
}

} // namespace Quandrel::Games::Vtx::Android
