#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <functional>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// Remembers which version of the premium track the player has in which season, so that a season's rewards never
/// change under a player who is part of the way through it. No operation throws.
class VipRewardVersionTracker : public Object {
public:
    /// `readAheadForMigratingUser` starts reading on another thread what `getSeasonNumberForMigratingUser` needs.
    VipRewardVersionTracker(Ref<ILocalStore> store, bool isNewUser, std::function<int()> getSeasonNumberForMigratingUser,
                            std::function<void()> readAheadForMigratingUser = nullptr);

    int SeasonNumber() const { return seasonNumber; }
    int Version() const { return version; }

    /// Has what Initialise reads read on another thread meanwhile: the tracker's entry or, for a player whose profile is
    /// older than the tracker, the profile.
    void ReadAhead();
    void Initialise(int latest);
    void StartForNewUser();
    void StartNewSeason(int seasonNum);
    void VipPurchased(int seasonNum);

private:
    void Load();
    void Save(int newSeasonNumber, int newVersion);
    void TrySave(int newSeasonNumber, int newVersion, std::string_view operation);

    Ref<ILocalStore> store;
    bool isNewUser;
    std::function<int()> getSeasonNumberForMigratingUser;
    std::function<void()> readAheadForMigratingUser;
    int latestVersion = 0;
    int seasonNumber = 0;
    int version = 0;
};

using IVipStatusTracker = VipRewardVersionTracker;

} // namespace Quandrel::Games::Vtx
