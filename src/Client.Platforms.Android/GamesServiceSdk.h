#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <string>

namespace Quandrel::Games::Vtx::Android {

enum class GamesSignInStatus { Success, InternalError, Canceled };

/// The games service of the store, which keeps the player's achievements.
class IGamesServiceSdk : public virtual Object {
public:
    virtual void SetDebugLog(bool enabled) = 0;
    virtual bool IsAuthenticated() const = 0;

    /// The first is silent; the second may ask the player.
    virtual void Authenticate(Callback<void(GamesSignInStatus)> done) = 0;
    virtual void ManuallyAuthenticate(Callback<void(GamesSignInStatus)> done) = 0;

    virtual void UnlockAchievement(const std::string& id, Callback<void(bool)> done) = 0;
    virtual void SetStepsAtLeast(const std::string& id, int steps, Callback<void(bool)> done) = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace Quandrel::Games::Vtx::Android
