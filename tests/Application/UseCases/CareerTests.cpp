/*
 * Plays a long career through the use cases and checks general rules after each step instead of
 * fixed results. Each simulated day restarts the app, plays matches up to a quota, collects
 * whatever is on offer and then spends. The helpers share the checks: state must equal what was
 * saved, a reward can be taken once, and a refused action changes nothing. Match results,
 * connection and some purchases are random, so the closing checks combine totals fixed by the
 * schedule with lower bounds.
 */
#include "Application/Support/ApplicationTest.h"
#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/Challenges.h"
#include "Application/UseCases/MatchCompletion.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/PackPurchases.h"
#include "Application/UseCases/PowerPacks.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/SeasonRewards.h"
#include "Application/UseCases/SkinEvents.h"
#include "Application/UseCases/StarLeague.h"
#include "Application/UseCases/StoreOffers.h"
#include "Application/UseCases/StorePurchases.h"
#include "Application/UseCases/Summaries/MatchResults.h"
#include "Application/UseCases/TokenDoublerTopUp.h"
#include "Application/UseCases/WinStreak.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/DomainExceptions.h"
#include "Domain/DomainMessages.h"
#include "Domain/Economy/Offers.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/Milestone.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Seasons/PendingSeasonRewards.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/LogSeverity.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

/// A keen player who takes everything the game offers, through the use cases alone.
class CareerTest : public ApplicationTest {
protected:
    // The base constructor has already started the app, so the profile can be read here to give
    // the starting balances.
    CareerTest() {
        remote->Values["skinEvent_live"] = true;
        TrackBalance(coins, Profile()->Wallet().Soft());
        TrackBalance(gems, Profile()->Wallet().Hard());
        TrackBalance(credits, Profile()->Wallet().Firm());
    }

    /// Runs one use case, which must leave nothing unsaved.
    template <class UseCase, class... Arguments>
    void Do(const Arguments&... arguments) {
        Get<UseCase>()->Execute(arguments...);
        ExpectSaved(ShortNameOf(typeid(UseCase)));
    }

    /// Takes a reward, which must be new to this career and must not come a second time.
    void TakeOnce(const std::string& kind, const std::string& id, const auto& collect) {
        // insert reports false in second when the id is already there, so the id has to name the
        // reward uniquely over the whole career.
        EXPECT_TRUE(taken[kind].insert(id).second) << kind << " " << id << " was offered twice";
        collect();
        ExpectSaved(kind);
        // The same callable runs again, so it must be repeatable and must signal a refusal by
        // throwing a QdException. The profile has to stay unchanged.
        ExpectRefused<QdException>(collect);
    }

    // Also fails if nothing has been saved at all, since a state never equals an empty optional.
    void ExpectSaved(const std::string& action) { EXPECT_TRUE(Profile()->State() == savedProfile) << action << " was not saved"; }

    void PlayMatch() {
        const auto& characters = Profile()->Inventory().Characters();
        // Picks the character with the fewest trophies, the first one on a tie, so that play
        // spreads over the whole roster instead of raising one character.
        Do<UserSelectsCharacter>(std::ranges::min_element(characters, {}, &InventoryCharacter::TrophyCount)->Id());

        // Read before the match starts, so the comparison below is with the previous match
        // whatever the start does to the history.
        const CharacterId lastOpponent = Profile()->History().LastOpponent();
        const auto match = StartMatch();
        ExpectSaved("The start of a match");
        // Below level 3 the same opponent may come twice in a row, so the check starts there.
        if (match.P2.Level.Number > 2) {
            EXPECT_NE(match.P2.Character.Id, lastOpponent);
        }

        // Invents progress for each challenge of the match. The last value tells daily challenges,
        // true, from season challenges, false.
        std::vector<ChallengeUpdate> progress;
        for (const ActiveChallenge& challenge : match.P1.DailyChallenges) {
            progress.push_back({challenge.Id, QdRandom::Range(0, 6), true});
        }
        for (const ActiveChallenge& challenge : match.P1.SeasonChallenges) {
            progress.push_back({challenge.Id, QdRandom::Range(0, 3), false});
        }

        // The loser always stays below the winning score: in a match to 7, at most 6.
        const int loserScore = QdRandom::Range(0, match.FirstTo - 1);
        if (QdRandom::Bool(0.7)) {
            Do<UserWinsMatch>(match.P1.Character.Id, progress, Score(match, match.FirstTo, loserScore), 2);
        } else {
            Do<UserLosesMatch>(match.P1.Character.Id, progress, Score(match, loserScore, match.FirstTo), 1);
        }
        // Has the match report answered before the next step, so that a late reply does not fall
        // into the checks of another action.
        Settle();
    }

    void CollectChallenges(int day) {
        for (const ActiveChallenge& challenge : Profile()->Challenges_Daily().AllPendingCollection()) {
            // A locked challenge has to be bought open first. If the player cannot afford it, it
            // is left uncollected and the loop goes on.
            if (challenge.IsLocked && !Buy<UserUnlocksChallenge>(challenge.Id)) {
                continue;
            }
            // Slots are used again every day, so the day is part of the id: slot 2 on day 5 is "5
            // 2". Season challenges below use the season number in the same way.
            TakeOnce("daily challenge", fmt::format("{} {}", day, challenge.Slot),
                     [&] { Get<UserCollectsChallengeReward>()->Execute_ForDaily(challenge.Id); });
        }
        for (const ActiveChallenge& challenge : Profile()->Challenges_Season().AllPendingCollection()) {
            TakeOnce("season challenge", fmt::format("{} {}", Profile()->SeasonNum(), challenge.Slot),
                     [&] { Get<UserCollectsChallengeReward>()->Execute_ForSeason(challenge.Id); });
        }
    }

    // Chooses the use case by the type of reward the tier holds. The last branch takes everything
    // not named before it, so a new kind of reward needs its own branch above. Execute is called
    // directly because TakeOnce, around this method, checks the saving and the refusal.
    void CollectTierReward(const SeasonTier& tier, SeasonRewardKind kind) {
        const ISeasonTierReward& reward = tier.GetReward(kind);
        if (std::holds_alternative<SeasonTierReward_Avatar>(reward)) {
            Get<UserCollectsSeasonTierReward_Avatar>()->Execute(tier.Number, kind);
        } else if (std::holds_alternative<SeasonTierReward_Badge>(reward)) {
            Get<UserCollectsSeasonTierReward_Badge>()->Execute(tier.Number, kind);
        } else if (std::holds_alternative<SeasonTierReward_CcyHard>(reward)) {
            Get<UserCollectsSeasonTierReward_CcyHard>()->Execute(tier.Number, kind);
        } else if (std::holds_alternative<SeasonTierReward_CcySoft>(reward)) {
            Get<UserCollectsSeasonTierReward_CcySoft>()->Execute(tier.Number, kind);
        } else {
            Get<UserCollectsSeasonTierReward_PowerPack>()->Execute(tier.Number, kind);
        }
    }

    void CollectSeasonRewards() {
        const Season& season = container->Resolve<ISeasonRepo>()->Item(Profile()->SeasonNum());
        for (const SeasonTier& tier : season.Tiers) {
            for (const SeasonRewardKind kind : EnumValues<SeasonRewardKind>) {
                if (Profile()->GetSeasonTierRewardStatus(tier, kind) == SeasonTierRewardStatus::PendingCollection) {
                    // The kind's name becomes the key in taken, which is how the test can count
                    // the "Premium" rewards at the end.
                    TakeOnce(EnumName(kind), fmt::format("{} {}", season.Number, tier.Number),
                             [&] { CollectTierReward(tier, kind); });
                }
            }
        }
        // Several bonus rewards may be waiting, so they are collected until the status changes.
        // One more attempt must then fail with the specific exception.
        while (Profile()->GetSeasonBonusRewardStatus() == SeasonBonusRewardStatus::PendingCollection) {
            Do<UserCollectsSeasonBonusReward>();
        }
        ExpectRefused<PendingSeasonBonusRewardNotFoundException>([&] { Get<UserCollectsSeasonBonusReward>()->Execute(); });

        // Comes after the collecting, so that the rewards of the finished season are taken before
        // the next one begins.
        if (Profile()->IsSeasonComplete()) {
            Do<UserRequestsStartSeason2>();
        }
    }

    void CollectEventSkins() {
        if (Get<AppRequestsWelcomePartyStatus>()->Execute().IsReadyToCollect) {
            TakeOnce("skin", "Party", [&] { Get<UserCollectsWelcomePartySkin>()->Execute(CharacterId::Marva, SkinId::Party); });
        }
        if (const auto event = Get<AppRequestsSkinEventStatus>()->Execute(); event.Status == AppSkinEventStatus::ReadyToCollect) {
            // Opens the event before its skin is collected, as a player would. The skin's name is
            // the id, so the same skin offered by a later event would fail the check.
            Do<UserOpensSkinEvent>();
            TakeOnce("skin", EnumName(event.SkinId),
                     [&] { Get<UserCollectsSkinEventSkin>()->Execute(CharacterId::Brody, event.SkinId); });
        }
    }

    void CollectLeaguePrize() {
        // The pending prize is read from the league state only after the boards have been fetched.
        // While offline the fetch brings no new boards, and a prize can still be picked up on a
        // later day.
        Await(Get<GetLeaderboards>()->Execute(200));
        if (const auto prize = League()->State().PendingPrize) {
            TakeOnce("prize", std::to_string(prize->CompetitionId), [&] {
                // This use case reports failure in its result, so the failure is turned into the
                // exception that TakeOnce expects from the second attempt.
                if (Get<UserCollectsCompetitionPrize>()->Execute().IsFailure()) {
                    throw QdException("No prize.");
                }
            });
            // The refused second attempt logs one error, which the final check of the log has to
            // allow for.
            ++expectedErrors;
        }
    }

    /// False when the player is too poor, which must then change nothing.
    template <class UseCase, class... Arguments>
    bool Buy(const Arguments&... arguments) {
        // An empty result means the purchase was refused. Either way the state must match the
        // saved one, so a refusal cannot leave a half-made change behind.
        const bool bought = Get<UseCase>()->Execute(arguments...).has_value();
        ExpectSaved(bought ? ShortNameOf(typeid(UseCase)) : "A refused purchase");
        return bought;
    }

    void Shop() {
        for (const InventoryCharacter& character : Profile()->UpgradableCharacters()) {
            Buy<UserUpgradesCharacter>(character.Id());
        }
        if (Get<CanUserPurchasePowerPacks>()->Execute()) {
            Buy<UserPurchasesPowerPack>(PickRandom(EnumValues<PowerPackType>));
        }
        if (Get<AppRequestsWinStreakEventStatus>()->Execute().Shield.AvailableToPurchase) {
            Buy<UserPurchasesWinStreakShield>();
        }
        // Buys VIP in even seasons only, and not while the player already has it, so the career
        // also contains seasons without a purchase.
        if (Profile()->SeasonNum() % 2 == 0 && !Profile()->IsVip()) {
            Do<UserPurchasesSeasonVip>(container->Resolve<ISeasonVipRepo>()->Item(Profile()->SeasonNum()), std::nullopt);
        }
        for (const ActiveOffer& offer : Get<AppRequestsActiveOffers>()->Execute()) {
            Do<UserPurchasesSpecialPack>(container->Resolve<ISpecialPackRepo>()->Item(offer.Id), std::nullopt);
        }
        // Tried every day whatever the balance, which exercises both the paid and the refused
        // path.
        Buy<UserPurchasesTokenDoublerPack>(TokenDoublerPackType::TD01);
        Buy<UserPurchasesCoinPack>(CoinPackType::CP01);
    }

    // The ids already collected, grouped by kind of reward. It lasts for the whole test, so a
    // repeat is noticed even months later.
    std::map<std::string, std::set<std::string>> taken;
    std::size_t expectedErrors = 0;

private:
    /// Every change must start from the balance that the one before left, and none may go below zero.
    template <class Currency>
    void TrackBalance(Currency& balance, Currency initial) {
        balance = initial;
        // Compares each change with the last balance seen. If that was 100 and the next message
        // says 120 to 150, a change of 20 went unannounced and the check fails. The handler keeps
        // a reference to a member of this fixture, so the fixture has to outlive the subscription.
        container->Resolve<IMessageBus>()->SubscribeTo<CcyUpdated<Currency>>(
            container, [&balance](const CcyUpdated<Currency>& change) {
                EXPECT_EQ(change.OldBalance.Amount, balance.Amount);
                EXPECT_GE(change.NewBalance.Amount, 0);
                balance = change.NewBalance;
            });
    }

    SoftCcy coins;
    HardCcy gems;
    FirmCcy credits;
};

TEST_F(CareerTest, TwoThousandMatchesOverFourMonths) {
    constexpr int Days = 120;
    constexpr int Matches = 2000;
    const DateTime firstDay = UtcClock::Now();
    Do<UserCompletesTutorial>();

    // Stops after the first day with a failure, as later days would build on a broken state and
    // bury the cause.
    for (int day = 0; day < Days && !HasFailure(); ++day) {
        // Set from the first day rather than advanced, so the five minutes added per match do not
        // build up and each day starts exactly 24 hours after the last.
        loop.Clock.SetUtcNow(firstDay.AddDays(day));
        // Changes the event every 24 days, from index 1 on day 0 to index 5 on day 96. Index 0 is
        // skipped.
        remote->Values["skinEvent_id"] = EnumName(EnumValues<SkinEventId>[1 + day / 24]);
        // A new competition opens each week, which closes the one before. Day 119 gives 18, so 17
        // competitions have closed by the end.
        service->LiveId = 1 + day / 7;
        StartApp();
        ExpectSaved("The start of the app");

        // Spreads the matches evenly in whole numbers: the total reaches 16 after the first day,
        // 33 after the second and exactly 2000 after the last. Multiplying before dividing keeps
        // the remainder from being lost.
        while (Profile()->Stats().Played < Matches * (day + 1) / Days) {
            // Drawn again for each match, and the last draw of the day also applies to the
            // collecting and shopping that follow.
            service->IsOnline = QdRandom::Bool(0.75);
            PlayMatch();
            loop.Clock.Advance(TimeSpan::FromMinutes(5));
        }

        CollectChallenges(day);
        CollectSeasonRewards();
        CollectEventSkins();
        CollectLeaguePrize();
        // Shopping comes last so that the day's rewards can be spent on the same day.
        Shop();
    }

    EXPECT_EQ(Profile()->Stats().Played, Matches);
    EXPECT_EQ(Profile()->SeasonNum(), 10);
    EXPECT_EQ(Profile()->Inventory().Characters().size(), 10);
    EXPECT_EQ(Profile()->Milestone(), Milestone::Legend);
    // The welcome party skin and one for each of the five events.
    EXPECT_EQ(taken["skin"].size(), 6);
    // Up to 17 prizes can be won, and the bound leaves room for some that were missed while
    // offline.
    EXPECT_GE(taken["prize"].size(), 15);
    EXPECT_GE(taken["Premium"].size(), 100);
    EXPECT_GE(taken["daily challenge"].size(), 200);

    // Only the second attempts at prizes and skins may have logged an error.
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), expectedErrors + taken["skin"].size());
}

} // namespace

} // namespace Quandrel::Games::Vtx
