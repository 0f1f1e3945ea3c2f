/*
 * Assembles a starting state from config, the roster, the first season and a generated name, then
 * turns it into a live profile. Create runs InitialState, which calls InitialSeason for the season
 * part, and builds the UserProfile from the result and the shared services. The factory keeps
 * nothing between calls, so each call makes a new profile with its own creation time.
 */
#include "Domain/Profile/UserProfileFactory.h"

#include "Domain.Static/Consts.h"
#include "Domain/Challenges/Challenges_Daily.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Seasons/PendingSeasonRewards.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <array>
#include <exception>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int FirstLeague = 1;

} // namespace

UserProfileFactory::UserProfileFactory(Ref<ProfileServices> services, Ref<ISeasonManager> seasonManager,
                                       Ref<INameGenerator> nameGenerator, Ref<IUserProfileStore> store)
    : services(std::move(services)),
      seasonManager(std::move(seasonManager)),
      nameGenerator(std::move(nameGenerator)),
      store(std::move(store)) {}

Ref<UserProfile> UserProfileFactory::Create() const {
    try {
        const auto profile = Make<UserProfile>(services, InitialState());
        // Storing comes before saving, so the provider already hands out this profile while Save
        // runs. If Save throws, the profile stays stored although the caller gets the exception.
        store->Store(profile);
        profile->Save(true);
        return profile;
    } catch (...) {
        QdLog::GetForTag("UserProfileFactory")
            ->Error("Unable to create user profile in UserProfileFactory.", std::current_exception());
        throw;
    }
}

UserProfileState UserProfileFactory::InitialState() const {
    const UserProfileConfig config = services->Config->Profile();
    // One unlocked character serves twice: the daily challenges are built against it, and its
    // state becomes the only character in the inventory.
    const std::array characters{InventoryCharacter::CreateForUnlock(services->Roster, Consts::FirstChar)};

    return {
        .BaseName = nameGenerator->Generate(),
        .Challenges_Daily = Challenges_Daily::CreateForFtue(FirstLeague, characters, services->DailyChallenges),
        .CreateTime = UtcClock::Now(),
        .Inventory =
            {
                .Avatars = {Consts::DefaultAvatar},
                .Characters = std::vector{characters.front().State()},
                .SelectedAvatar = Consts::DefaultAvatar,
                .SelectedCharacter = Consts::FirstChar,
            },
        .Season = InitialSeason(config),
        .Wallet = {.Firm = config.InitialFirmCcyBalance,
                   .Hard = config.InitialHardCcyBalance,
                   .Soft = config.InitialSoftCcyBalance},
    };
}

UserSeasonState UserProfileFactory::InitialSeason(const UserProfileConfig& config) const {
    // The same number goes into the season, its challenges and the history entry. SeasonHistory
    // looks entries up by it, so a later Update finds this one instead of appending another.
    const int number = seasonManager->Initial().Number;
    return {
        .Number = number,
        .Challenges = services->SeasonChallengeFactory->Create(number, FirstLeague),
        .History = std::vector<SeasonHistoryEntry>{{.SeasonNum = number, .TokenCount = config.InitialTokenCount}},
        .PendingTierRewards = {PendingSeasonTierReward::CreateFree(1)},
        .TokenDoublerCount = config.InitialTokenDoublers,
        .Tokens = {.Available = config.TokensMax, .Count = config.InitialTokenCount},
    };
}

} // namespace Quandrel::Games::Vtx
