#pragma once

#include "Client.Platforms.Android/GamesServiceSdk.h"
#include "Client.Platforms.Desktop/Answers.h"
#include "Client.Platforms.Desktop/WatchedOutcome.h"

#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// A games service whose achievements go to the log.
class StandInGamesService final : public Android::IGamesServiceSdk {
public:
    explicit StandInGamesService(const Ref<GameSettings>& settings)
        : outcome(WatchedOutcome::Watch(settings, "standin.achievements")) {}

    void SetDebugLog(bool) override {}
    bool IsAuthenticated() const override { return isAuthenticated; }
    void Authenticate(Callback<void(Android::GamesSignInStatus)> done) override { SignIn(done).SurfaceErrors(); }
    void ManuallyAuthenticate(Callback<void(Android::GamesSignInStatus)> done) override { Authenticate(done); }

    void UnlockAchievement(const std::string&, Callback<void(bool)> done) override { Acknowledge(std::move(done)); }
    void SetStepsAtLeast(const std::string&, int, Callback<void(bool)> done) override { Acknowledge(std::move(done)); }
    void ShowAchievements() override;

private:
    Task<> SignIn(Callback<void(Android::GamesSignInStatus)> done);
    /// Answers on a later frame with the outcome set at the time of the report; the reports of one frame, such as a whole
    /// match's, are answered together, in their order.
    void Acknowledge(Callback<void(bool)> done);
    Task<> AnswerWaiting();

    /// A report yet to be answered.
    struct Waiting {
        Callback<void(bool)> Done;
        StandInOutcome Outcome;
    };

    Ref<WatchedOutcome> outcome;
    bool isAuthenticated = false;
    std::vector<Waiting> waiting;
};

} // namespace Quandrel::Games::Vtx::Desktop
