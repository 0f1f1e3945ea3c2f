#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

class UserProfile;
struct Season;

/// Loads the profile or makes a new one, starts its session and the session's services, and announces it.
/// A start that fails leaves everything that is stored as it was.
class AppStarts : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Task<> ExecuteAsync();

    /// The first half of `ExecuteAsync`: the stored profile, or null when there is none.
    Task<Ref<UserProfile>> LoadProfileAsync();
    /// The second half: starts the session of the stored profile over the two frames after the loading, or a new one's at once.
    Task<> StartSessionAsync(Ref<UserProfile> stored);

private:
    Task<> StartServices(Ref<UserProfile> profile);
    void StartForExistingUser(const Ref<UserProfile>& profile);
    Ref<UserProfile> StartForNewUser();
};

class AppStartsForExistingUser : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(UserProfile& profile);

private:
    void AdvanceSeason(UserProfile& profile);
    void StartSession(UserProfile& profile);
};

class AppStartsForNewUser : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Ref<UserProfile> Execute();
};

/// Leaves the saving to its caller.
class AppStartsNewSeason : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(UserProfile& profile, const Season& newSeason);
};

/// Starts signing in as a guest when nobody is signed in, and does not wait for it.
class AppEnsuresUserSignedIn : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

struct Season2StartVerificationSummary {
    bool HasRewardsPending = false;
    bool ShouldPromptForVipConversion = false;
};

/// What the player would leave behind by ending the first season. Throws in any other.
class AppRequestsSeason2StartVerification : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Season2StartVerificationSummary Execute();
};

/// Ends the first season, which has no end of its own. Throws in any other.
class UserRequestsStartSeason2 : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
