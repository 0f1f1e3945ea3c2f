/*
 * Gathers the profile, the notifications and the results of many use cases into one HomeModel. The
 * Add methods record optional opening tasks and a sentiment flag, so they must be called before
 * Build, which reads them. The most far-reaching of these is tokensEarned: when it is set, the
 * play button, the season pass and the token doubler are given their earlier values, so that the
 * opening task can animate towards the new ones. Events that are not active yield an empty
 * optional instead of a panel model.
 */
#include "Presentation/Screens/Home/HomeModel.h"

#include "Application/Services/Notifications/Notifications.h"
#include "Application/UseCases/AppUpdate.h"
#include "Application/UseCases/HomeScreenAnnouncements.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/RewardAds.h"
#include "Application/UseCases/SkinEvents.h"
#include "Application/UseCases/StarLeague.h"
#include "Application/UseCases/StoreOffers.h"
#include "Application/UseCases/TokenDoublerTopUp.h"
#include "Application/UseCases/WinStreak.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"
#include "Presentation/Models/WinStreakHelper.h"
#include "Presentation/Screens/Home/HomeScreenAnnouncements.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

// A skin event's colours take precedence over the season's; the season number matters just when
// the event id is None.
ColorPair Create_BackgroundColors(SkinEventId skinEventId, int seasonNum) {
    return skinEventId == SkinEventId::None ? VtxColors::GetBackgroundHoopColorFor_Season(seasonNum)
                                            : VtxColors::GetBackgroundHoopColorFor_SkinEvent(skinEventId);
}

CharacterSpotlightModel Create_CharacterSpotlight(const InventoryCharacter& character) {
    return {.CharacterId = character.Id(),
            .Rank = Map::RankModel(character),
            .SkinId = character.SelectedSkinId(),
            .Type = character.Type()};
}

// Describes the button while no tokens are left. Next holds the state after the refresh, which is
// a full set: with a maximum of 10 it is 10 of 10, and RefreshCount is 10 as well.
PlayButtonModel::TokensUnavailable Create_PlayButton_Unavailable(const Tokens& tokens) {
    return {.Next = {tokens.Max(), tokens.Max()}, .RefreshCount = tokens.Max(), .RefreshTime = tokens.ResetTime()};
}

std::optional<SkinEventPanelModel> Create_SkinEvent(const SkinEventStatusSummary& event) {
    if (!event.IsActive) {
        return std::nullopt;
    }

    SkinEventPanelModel model{{{event.ItemCount, event.ItemTarget}, event.EndTime}};
    // The two flags exclude each other, as they test one status for different values. In other
    // states both are false, and the panel is left with its progress.
    model.EventId = event.EventId;
    model.IsCollect = event.Status == AppSkinEventStatus::ReadyToCollect;
    model.IsOffer = event.Status == AppSkinEventStatus::Collected;
    return model;
}

// A missing pass counts the same as one that has ended, so a player has none when the count is
// zero and no pass is still running.
bool HasNoDoublers(const UserProfile& profile) {
    const auto passEndTime = profile.SeasonTokenDoublerPassEndTime();
    return profile.SeasonTokenDoublerCount() == 0 && (!passEndTime || *passEndTime < UtcClock::Now());
}

// Challenges that are finished but not yet collected count as well. An empty set gives false.
bool HasUncollected(const ChallengeSet& challenges) {
    return std::ranges::any_of(challenges.Actives(),
                               [](const auto& challenge) { return challenge.Status != ChallengeStatus::Collected; });
}

} // namespace

HomeModelBuilder& HomeModelBuilder::AddNegativeSentiment() {
    hasNegativeSentiment = true;
    return *this;
}

HomeModelBuilder& HomeModelBuilder::AddOpeningTask_AnimateForNewSession() {
    TryOrLog("Unable to AddOpeningTask_AnimateForNewSession.", [this] {
        // Bonus challenges are left out, and the count must be exactly 3. If two are at 0 and the
        // third is at 1, the animation for no progress is not requested.
        const auto isUntouched = [](const ActiveChallenge& challenge) { return !challenge.IsBonus() && challenge.Count == 0; };
        const Ref<UserProfile> profile = Profile();
        newSessionAnimation = {.Challenges_NoProgress =
                                   std::ranges::count_if(profile->Challenges_Daily().Actives(), isUntouched) == 3,
                               .PlayButton_Animate = profile->Tokens().IsFull()};
    });
    return *this;
}

HomeModelBuilder& HomeModelBuilder::AddOpeningTask_HighlightPlayButton() {
    highlightPlayButton = true;
    return *this;
}

HomeModelBuilder& HomeModelBuilder::AddOpeningTask_TokensEarned(const std::optional<TokensModel>& tokens) {
    // Without a change there is nothing to animate, so tokensEarned is left as it was and Build
    // uses the current profile values.
    if (!tokens || tokens->TokensCount.NotUpdated()) {
        return *this;
    }

    tokensEarned = HomeModel::TokensEarnedOpeningTaskModel{*tokens, std::nullopt};
    // The match may have used up the last token. The button still starts from the old count, so
    // the model for its later, unavailable state is passed along with the task.
    if (tokens->TokensAvailable.NewValue < 1) {
        tokensEarned->PlayButtonUnavailableModel = Create_PlayButton_Unavailable(Profile()->Tokens());
    }
    return *this;
}

HomeModel HomeModelBuilder::Build() const {
    const Ref<UserProfile> profile = Profile();
    const auto notifications = Resolve<INotificationList>();
    const auto onboarding = useCases->Get<OnboardingStatus>();
    // The top-up summary and the skin event are fetched once and used for several fields, so those
    // fields cannot disagree with each other.
    const TokenDoublerTopUpSummary topUp = useCases->Get<UserRequestsTokenDoublerTopUpSummary>()->Execute();
    const bool offersAdBlock = useCases->Get<AppRequestsAdBlockStatus>()->Execute();
    const SkinEventStatusSummary skinEvent = useCases->Get<AppRequestsSkinEventStatus>()->Execute();

    // The doubler panel is displayed if the player owns a doubler or a top-up is available. It is
    // highlighted if a top-up is available and the player has neither a doubler nor a running
    // pass, so a highlighted panel is also a displayed one.
    HomeModel model{
        .BackgroundColors = Create_BackgroundColors(skinEvent.EventId, profile->SeasonNum()),
        .CharacterSpotlight = Create_CharacterSpotlight(profile->SelectedCharacter()),
        .CoachsChallenges = Create_CoachsChallenges(profile),
        .DisplayAdBlockButton = offersAdBlock,
        .DisplayTokenDoublerPanel = profile->SeasonTokenDoublerCount() >= 1 || topUp.IsAnyAvailable(),
        .FirmCcy = profile->Wallet().Firm().Amount,
        .FreeCoins = Create_FreeCoins(),
        .HardCcy = profile->Wallet().Hard().Amount,
        .HighlightPlayButton = highlightPlayButton,
        .HighlightTandleButton = onboarding->IsFirstCharacterPendingUpgrade(),
        .HighlightSeasonPassTray = onboarding->IsFirstPowerPackPendingCollection(),
        .HighlightTokenDoublerPanel = HasNoDoublers(*profile) && topUp.IsAnyAvailable(),
        .LevelMeter = Map::LevelMeterModel(*profile),
        .PlayButton = Create_PlayButton(*profile),
        .Profile = {.Name = profile->Name(),
                    .AvatarId = profile->SelectedAvatar(),
                    .LegendStatus = profile->LegendStatus(),
                    .RequiresAttention = notifications->Has<ReauthenticationRequiredNotification>()},
        .SoftCcy = profile->Wallet().Soft().Amount,
        .SeasonPass = Create_SeasonPass(*profile),
        .SettingsRequiresAttention = useCases->Get<AppRequestsReleaseVersionSummary>()->Execute().AppHasUpdatePending(),
        .ShopIcon = {.NewCount = static_cast<int>(useCases->Get<AppRequestsActiveOffers>()->Execute().size())},
        .SkinEvent = Create_SkinEvent(skinEvent),
        .TandleIcon = {.NewCount = notifications->CountOfType<NewCharacterNotification>(),
                       .UgradesCount = profile->Inventory().NumCharactersWithUpgradesAvailable()},
        .StarLeague = StarLeaguePanelModel::From(useCases->Get<AppRequestsStarLeagueCompetitionStatus>()->Execute()),
        .TokenDoubler = Create_TokenDoubler(*profile, topUp.IsRewardAdAvailable()),
        .WelcomeParty = Create_WelcomeParty(),
        .WinStreak = Create_WinStreak(),
        .NewSessionAnimationOpeningTask = newSessionAnimation,
        .TokensEarnedOpeningTask = tokensEarned,
    };
    // In this method, the announcements alone are wrapped in TryOrLog. The queries above are not,
    // so an exception from one of them leaves Build without a model.
    model.Announcements =
        TryOrLog("Unable to HomeModelBuilder.Create_Announcements.", [&] { return Create_Announcements(skinEvent.EventId); });
    return model;
}

std::vector<Ref<IHomeScreenAnnouncement>> HomeModelBuilder::Create_Announcements(SkinEventId skinEventId) const {
    std::vector<Ref<IHomeScreenAnnouncement>> announcements;

    for (const HomeScreenAnnouncement due : useCases->Get<AppRequestsHomeScreenAnnouncements>()->Execute(hasNegativeSentiment)) {
        // A null result means that there is nothing to show for this entry, and it is skipped. The
        // rest keep the order in which the use case returned them.
        if (auto announcement = CreateAnnouncement(due, useCases, skinEventId)) {
            announcements.push_back(std::move(announcement));
        }
    }
    return announcements;
}

CoachsChallengesModel HomeModelBuilder::Create_CoachsChallenges(const Ref<UserProfile>& profile) const {
    // This and the lambda for the More button capture their own reference to the profile and read
    // it when called, so they report the state at that time. The list of challenges, by contrast,
    // is built right away.
    const auto countPending = [profile] {
        return static_cast<int>(profile->Challenges_Daily().BonusesPendingCollection().size() +
                                profile->Challenges_Season().AllPendingCollection().size());
    };

    return {
        .NotificationCount = countPending,
        .ShowMoreButton =
            [profile] { return HasUncollected(profile->Challenges_Daily()) || HasUncollected(profile->Challenges_Season()); },
        .Challenges = Construct<ChallengePanelModelBuilder>()->Build_Daily(profile->Challenges_Daily().Actives()),
        .RefreshTime = profile->NextDayResetTime(),
    };
}

FreeCoinsButtonModel HomeModelBuilder::Create_FreeCoins() const {
    const FreeCoinsSummary summary = useCases->Get<AppRequestsFreeCoinsSummary>()->Execute();
    return {.IsAvailable = summary.Available, .Reward = summary.Reward};
}

// With tokens to fly in, this and the next two start from where things stood before the match.
PlayButtonModel HomeModelBuilder::Create_PlayButton(const UserProfile& profile) const {
    const Tokens& tokens = profile.Tokens();

    // This is checked before the current tokens, and the old count is used even if it is zero: a
    // change from 0 to 2 gives an available button that starts at 0, not the unavailable one.
    if (tokensEarned) {
        return {PlayButtonModel::TokensAvailable{tokensEarned->TokensAvailable.OldValue, tokens.Max()}};
    }
    if (tokens.Available() < 1) {
        return {Create_PlayButton_Unavailable(tokens)};
    }
    return {PlayButtonModel::TokensAvailable{tokens.Available(), tokens.Max()}};
}

SeasonPassTrayModel HomeModelBuilder::Create_SeasonPass(const UserProfile& profile) const {
    using enum SeasonPassTrayModel::Status;

    // Progress, tier number and pending rewards go back to their old values together. The check
    // for the top tier uses the current profile in both cases.
    const SeasonRewardProgress progress = tokensEarned ? tokensEarned->SeasonRewardProgress.Old : profile.SeasonRewardProgress();
    const bool hasRewards = tokensEarned ? tokensEarned->HasPendingSeasonRewards.OldValue : profile.HasPendingSeasonRewards();
    const bool isMaxTier = profile.SeasonTier().IsMaxTier;
    const bool isLastSeason = profile.SeasonNum() == Resolve<SeasonRepo>()->Last().Number;
    const auto status = hasRewards ? ReadyToCollect : InProgress;

    // In season 1 the top tier overrides the reward status, even with rewards waiting. The last
    // season in the repository gets no refresh time, as no other follows it there.
    return {.IsMaxTier = isMaxTier,
            .IsVip = profile.IsVip(),
            .Max = progress.Length,
            .Progress = progress.Progress,
            .RefreshTime = isLastSeason ? std::nullopt : profile.SeasonRefreshTime(),
            .RewardStatus = profile.SeasonNum() == 1 && isMaxTier ? StartSeason2 : status,
            .SeasonNum = profile.SeasonNum(),
            .Tier = progress.SeasonTierNumber};
}

// The count is the old one if tokens were earned, but the end time of the pass is read from the
// profile either way. TokenDoublerPassActive can be true only as part of such a task.
TokenDoublerModel HomeModelBuilder::Create_TokenDoubler(const UserProfile& profile, bool isRewardAdAvailable) const {
    return {.DoublerCount = tokensEarned ? tokensEarned->DoublersAvailable.OldValue : profile.SeasonTokenDoublerCount(),
            .PassEndTime = profile.SeasonTokenDoublerPassEndTime(),
            .IsRewardAdAvailable = isRewardAdAvailable,
            .TokenDoublerPassActive = tokensEarned && tokensEarned->TokenDoublerPassActive};
}

std::optional<WelcomePartyPanelModel> HomeModelBuilder::Create_WelcomeParty() const {
    const WelcomePartyStatusSummary party = useCases->Get<AppRequestsWelcomePartyStatus>()->Execute();
    if (!party.IsActive) {
        return std::nullopt;
    }
    return WelcomePartyPanelModel{{party.Count, party.Target}, party.EndTime};
}

std::optional<WinStreakPanelModel> HomeModelBuilder::Create_WinStreak() const {
    const WinStreakEventStatusSummary event = useCases->Get<AppRequestsWinStreakEventStatus>()->Execute();
    if (!event.IsActive) {
        return std::nullopt;
    }
    // The meter takes the progress followed by the targets of the three levels in ascending order
    // of level. The bonus is converted to a percentage here, so the panel need not do it.
    return WinStreakPanelModel{.EndTime_Shield = event.Shield.EndTime,
                               .Bonus = Resolve<WinStreakHelper>()->BonusToPct(event.Bonus),
                               .EndTime = event.EndTime,
                               .Meter = {event.Progress, event.Level1.Target, event.Level2.Target, event.Level3.Target}};
}

} // namespace Quandrel::Games::Vtx::Screens::Home
