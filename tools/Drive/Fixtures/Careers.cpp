/*
 * Plays whole careers through the use cases to bring a profile to a certain stage. `Career` keeps
 * no state but the stage: the profile and the game's clock carry everything from one step to the
 * next. A day consists of matches, then rewards and upgrades, then a frame that saves, and last a
 * jump of the clock and a new session. The fixtures differ in how long they play, whether they buy
 * packs and which announcements they leave unseen.
 */
#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/MatchCompletion.h"
#include "Application/UseCases/MatchRequest.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/PackPurchases.h"
#include "Application/UseCases/PowerPacks.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/SeasonRewards.h"
#include "Application/UseCases/SkinEvents.h"
#include "Application/UseCases/StoreOffers.h"
#include "Application/UseCases/StorePurchases.h"
#include "Application/UseCases/VipConversion.h"
#include "Application/UseCases/WinStreak.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <algorithm>
#include <variant>

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// Makes the stored profiles of tests/Journeys/Profiles, by playing through the use cases without any screen.
class Career {
public:
    // The tutorial is completed before anything else, so every career starts from a player who is
    // past it.
    explicit Career(Stage& stage) : stage(stage) { Do<UserCompletesTutorial>(); }

    /// Plays every day up to the driver's default date. What the last day brings is left to be collected.
    void PlayDaily(int matchesADay) {
        // The loop plays before it looks at the date, so at least one day is played. With an end
        // at noon on the 10th and a start at noon on the 7th, it plays on the 7th, 8th and 9th,
        // then returns with the rewards of the 9th uncollected.
        const DateTime end = DateTime::Parse(GameOptions().Now);
        while (true) {
            PlayMatches(matchesADay);
            if (UtcClock::Now() >= end.AddDays(-1)) {
                return;
            }

            TakeRewards();
            stage.Game().Step(); // The profile is saved at the end of a frame.
            stage.Game().Clock().Advance(TimeSpan::FromDays(1));
            // Starting the app after the clock has moved makes this a session of the new day. The
            // frame above has to come first, or the day's progress would not be saved before the
            // jump.
            stage.Game().Await(stage.Use<AppStarts>()->ExecuteAsync());
        }
    }

    /// Loses one match in four.
    void PlayMatches(int count) {
        for (int match = 0; match < count; ++match) {
            // The count comes from the profile, not from `match`, so the pattern runs on across
            // calls and days. With 0, 1 or 2 matches played the next is won, with 3 it is lost,
            // and with 4 it is won again.
            PlayMatch(stage.Profile()->Stats().Played % 4 != 3);
        }
    }

    void TakeRewards() {
        for (const SeasonTier& tier : stage.Resolve<ISeasonRepo>()->Item(stage.Profile()->SeasonNum()).Tiers) {
            if (stage.Profile()->GetSeasonTierRewardStatus(tier, SeasonRewardKind::Free) ==
                SeasonTierRewardStatus::PendingCollection) {
                Collect(tier);
            }
        }
        // Checked after the tiers, so that the rewards of the old season are collected before the
        // next one starts.
        if (stage.Profile()->IsSeasonComplete()) {
            Do<UserRequestsStartSeason2>();
        }
        if (stage.Use<AppRequestsWelcomePartyStatus>()->Execute().IsReadyToCollect) {
            Do<UserCollectsWelcomePartySkin>(CharacterId::Marva, SkinId::Party);
        }

        // Upgrades come last, when the collected currency is in the wallet. The wallet is read
        // anew for each character because the upgrade before may have spent from it. A character
        // gets at most one upgrade in a call.
        for (const InventoryCharacter& character : stage.Profile()->UpgradableCharacters()) {
            if (stage.Profile()->Wallet().CanAfford(character.PeekUpgrade().Cost)) {
                Buy<UserUpgradesCharacter>(character.Id());
            }
        }
    }

    /// Buys the largest packs of gems and of coins.
    void GetRich() {
        const auto gemPacks = stage.Resolve<IGemPackRepo>();
        // In each round the gems come first, as they pay for the coins. `back` takes the last
        // value of each enum, so the largest pack has to stay last there.
        for (int purchase = 0; purchase < 5; ++purchase) {
            Do<UserPurchasesGemPack>(gemPacks->Item(EnumValues<GemPackType>.back()), std::nullopt);
            Buy<UserPurchasesCoinPack>(EnumValues<CoinPackType>.back());
        }
    }

    /// So that the home screen opens with nothing over it.
    void SeeAnnouncements() {
        SeeAnnouncementsButOffers();
        for (const ActiveOffer& offer : stage.Use<AppRequestsActiveOffers>()->Execute()) {
            Do<AppShowedSpecialPackOfferScreen>(offer.Id);
        }
    }

    // Marks everything but the special offers as seen, so that a profile can be stored with an
    // offer still waiting to be shown.
    void SeeAnnouncementsButOffers() {
        const auto profile = stage.Profile();
        Do<AppForcesCharacterSelect>();
        Do<AppShowedNewSeasonAnnouncement>(profile->SeasonNum());
        Do<AppShowedWelcomePartyScreen>();
        Do<AppShowedWelcomePartyReminderAnnouncement>();
        Do<AppShowedSignInReminderHsa>();
        Do<AppShowedWinStreakEventAnnouncement>();
        // The two steps inside belong to players who can already buy power packs, so a young
        // career skips them.
        if (stage.Use<CanUserPurchasePowerPacks>()->Execute()) {
            Do<AppShowedPowerPackShopUnlockedHsa>();
            Do<UserDismissesCharacterSelectRankInfo>();
        }
        Do<AppShowedVipConversionAnnouncement>(stage.Use<AppRequestsVipConversionTypeForPrompt>()->Execute(false));
    }

private:
    template <class UseCase, class... Args>
    void Do(const Args&... args) {
        stage.Use<UseCase>()->Execute(args...);
    }

    /// A career buys only what it can afford, so a shortfall is a fault of the career.
    template <class UseCase, class... Args>
    void Buy(const Args&... args) {
        stage.Use<UseCase>()->Execute(args...).value();
    }

    void PlayMatch(bool wins) {
        const auto& characters = stage.Profile()->Inventory().Characters();
        // Playing the character with the fewest trophies spreads the matches over the whole
        // roster. Among equals the first is taken. The list must not be empty, since the result is
        // dereferenced at once.
        Do<UserSelectsCharacter>(std::ranges::min_element(characters, {}, &InventoryCharacter::TrophyCount)->Id());

        const auto match = stage.Use<UserRequestsMatch>()->Execute();
        Do<UserStartsMatch>();
        stage.Game().RunFor(1);

        // The upper bound keeps the loser below `FirstTo`, so there is one clear winner. In a
        // match to 7 the loser has 6 points at the most.
        const int loserScore = QdRandom::Range(0, match.FirstTo - 1);
        const MatchResults results{
            .Duration = TimeSpan::FromMinutes(2),
            .MatchId = match.MatchId,
            .Player1 = {.CharacterId = match.P1.Character.Id,
                        .NumBallsHit = 30,
                        .NumPerfectShots = QdRandom::Range(5, 20),
                        .PointsScored = wins ? match.FirstTo : loserScore},
            .Player2 = {.CharacterId = match.P2.Character.Id, .PointsScored = wins ? loserScore : match.FirstTo}};

        std::vector<ChallengeUpdate> progress;
        progress.reserve(match.P1.DailyChallenges.size());
        // Every daily challenge of the match gets an entry, even when the random progress is 0.
        for (const ActiveChallenge& challenge : match.P1.DailyChallenges) {
            progress.push_back({challenge.Id, QdRandom::Range(0, 3), true});
        }

        if (wins) {
            Do<UserWinsMatch>(match.P1.Character.Id, progress, results, 0);
        } else {
            Do<UserLosesMatch>(match.P1.Character.Id, progress, results, 0);
        }
        stage.Game().RunFor(1);
    }

    void Collect(const SeasonTier& tier) {
        constexpr auto Free = SeasonRewardKind::Free;
        // The generic handler at the end takes each reward type without a handler of its own. A
        // new type added to the variant would compile and be collected as a power pack, so give it
        // a handler here if it has its own use case.
        std::visit(
            Overloaded{[&](const SeasonTierReward_Avatar&) { Do<UserCollectsSeasonTierReward_Avatar>(tier.Number, Free); },
                       [&](const SeasonTierReward_Badge&) { Do<UserCollectsSeasonTierReward_Badge>(tier.Number, Free); },
                       [&](const SeasonTierReward_CcyHard&) { Do<UserCollectsSeasonTierReward_CcyHard>(tier.Number, Free); },
                       [&](const SeasonTierReward_CcySoft&) { Do<UserCollectsSeasonTierReward_CcySoft>(tier.Number, Free); },
                       [&](const auto&) { Do<UserCollectsSeasonTierReward_PowerPack>(tier.Number, Free); }},
            tier.GetReward(Free));
    }

    Stage& stage;
};

// All of this happens without `PlayDaily`, so the clock is not moved on by any day.
const Fixture Onboarded("Career/onboarded", [](Stage& stage) {
    Career career(stage);
    career.PlayMatches(2);
    career.TakeRewards();
    career.SeeAnnouncements();
});

// The offers are left out of what is seen, so that one can still come up when the stored profile
// is loaded.
const Fixture WelcomeOffer("Career/welcome-offer", [](Stage& stage) {
    Career career(stage);
    career.PlayMatches(6);
    career.TakeRewards();
    career.SeeAnnouncementsButOffers();
});

const Fixture StarOffer("Career/star-offer", [](Stage& stage) {
    Career career(stage);
    career.PlayDaily(20);
    career.SeeAnnouncementsButOffers();
});

const Fixture MidGame("Career/mid-game", [](Stage& stage) {
    Career career(stage);
    career.PlayDaily(8);
    career.SeeAnnouncements();
});

const Fixture LateGame("Career/late-game", [](Stage& stage) {
    Career career(stage);
    career.PlayDaily(20);
    // The packs are bought after the last `TakeRewards`, so no upgrade spends the wealth again.
    career.GetRich();
    career.SeeAnnouncements();
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
