#pragma once

#include "Client.Platforms.Android/GamesServiceSdk.h"
#include "Client.Platforms.Desktop/Answers.h"

#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

/// A games service whose achievements go to the log.
class StandInGamesService final : public Android::IGamesServiceSdk {
public:
    explicit StandInGamesService(Ref<GameSettings> settings) : settings(std::move(settings)) {}

    void SetDebugLog(bool) override {}
    bool IsAuthenticated() const override { return isAuthenticated; }
    void Authenticate(Callback<void(Android::GamesSignInStatus)> done) override { SignIn(done).SurfaceErrors(); }
    void ManuallyAuthenticate(Callback<void(Android::GamesSignInStatus)> done) override { Authenticate(done); }

    void UnlockAchievement(const std::string&, Callback<void(bool)> done) override { Acknowledge(done).SurfaceErrors(); }
    void SetStepsAtLeast(const std::string&, int, Callback<void(bool)> done) override { Acknowledge(done).SurfaceErrors(); }
    void ShowAchievements() override;

private:
    Task<> SignIn(Callback<void(Android::GamesSignInStatus)> done);
    Task<> Acknowledge(Callback<void(bool)> done);

    Ref<GameSettings> settings;
    bool isAuthenticated = false;
};

} // namespace Quandrel::Games::Vtx::Desktop
