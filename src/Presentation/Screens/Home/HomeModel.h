#pragma once

#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/ProfileTrayModel.h"
#include "Presentation/Models/SeasonPassTrayModel.h"
#include "Presentation/Models/TokenDoublerModel.h"
#include "Presentation/Models/TokensModel.h"
#include "Presentation/Screens/Home/PanelModels.h"
#include "Presentation/Style/VtxColors.h"

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Home {

class IHomeScreenAnnouncement;

/// All that the hub shows, and what it plays as it opens.
struct HomeModel {
    /// Places in the right-hand column, counted from the top.
    struct SlotsModel {
        int FreeCoins = 0;
        int WinStreak = 0;
    };

    struct NewSessionAnimationOpeningTaskModel {
        bool Challenges_NoProgress = false;
        bool PlayButton_Animate = false;
    };

    struct TokensEarnedOpeningTaskModel : TokensModel {
        /// What the play button turns to when the match took the last tokens.
        std::optional<PlayButtonModel::TokensUnavailable> PlayButtonUnavailableModel;

        int NumTokensEarned() const { return std::abs(TokensAvailable.Delta()); }
        bool WereDoublersUsed() const { return DoublersUsed > 0; }
    };

    std::vector<Ref<IHomeScreenAnnouncement>> Announcements; ///< In playing order.
    ColorPair BackgroundColors;
    CharacterSpotlightModel CharacterSpotlight;
    CoachsChallengesModel CoachsChallenges;
    bool DisplayAdBlockButton = false;
    bool DisplayTokenDoublerPanel = false;
    int FirmCcy = 0;
    FreeCoinsButtonModel FreeCoins;
    int HardCcy = 0;
    bool HighlightPlayButton = false;
    bool HighlightTandleButton = false;
    bool HighlightSeasonPassTray = false;
    bool HighlightTokenDoublerPanel = false;
    LevelMeterModel LevelMeter;
    PlayButtonModel PlayButton;
    ProfileTrayModel Profile;
    int SoftCcy = 0;
    SeasonPassTrayModel SeasonPass;
    bool SettingsRequiresAttention = false;
    HomeIconModel ShopIcon;
    std::optional<SkinEventPanelModel> SkinEvent;
    HomeIconModel TandleIcon; ///< The roster button.
    StarLeaguePanelModel StarLeague;
    TokenDoublerModel TokenDoubler;
    std::optional<WelcomePartyPanelModel> WelcomeParty;
    std::optional<WinStreakPanelModel> WinStreak;
    std::optional<NewSessionAnimationOpeningTaskModel> NewSessionAnimationOpeningTask;
    std::optional<TokensEarnedOpeningTaskModel> TokensEarnedOpeningTask;

    bool HasAnnouncements() const { return !Announcements.empty(); }
    SlotsModel Slots() const { return {.FreeCoins = SkinEvent && WinStreak ? 4 : 3, .WinStreak = SkinEvent ? 3 : 2}; }
};

/// The way home from every screen. An option holds for all later builds of the same builder.
class HomeModelBuilder final : public ModelBuilder {
public:
    explicit HomeModelBuilder(Ref<UseCaseFactory> useCases) : useCases(std::move(useCases)) {}

    /// The player has just lost, and is not to be asked for a review.
    HomeModelBuilder& AddNegativeSentiment();
    HomeModelBuilder& AddOpeningTask_AnimateForNewSession();
    HomeModelBuilder& AddOpeningTask_HighlightPlayButton();
    /// Does nothing unless tokens were earned.
    HomeModelBuilder& AddOpeningTask_TokensEarned(const std::optional<TokensModel>& tokens);

    HomeModel Build() const;

private:
    std::vector<Ref<IHomeScreenAnnouncement>> Create_Announcements(SkinEventId skinEventId) const;
    CoachsChallengesModel Create_CoachsChallenges(const Ref<UserProfile>& profile) const;
    FreeCoinsButtonModel Create_FreeCoins() const;
    PlayButtonModel Create_PlayButton(const UserProfile& profile) const;
    SeasonPassTrayModel Create_SeasonPass(const UserProfile& profile) const;
    TokenDoublerModel Create_TokenDoubler(const UserProfile& profile, bool isRewardAdAvailable) const;
    std::optional<WelcomePartyPanelModel> Create_WelcomeParty() const;
    std::optional<WinStreakPanelModel> Create_WinStreak() const;

    // The one factory of the game's life: found once rather than for each of the dozen use cases that a build asks.
    Ref<UseCaseFactory> useCases;
    bool hasNegativeSentiment = false;
    bool highlightPlayButton = false;
    std::optional<HomeModel::NewSessionAnimationOpeningTaskModel> newSessionAnimation;
    std::optional<HomeModel::TokensEarnedOpeningTaskModel> tokensEarned;
};

using IHomeModelBuilder = HomeModelBuilder;

} // namespace Quandrel::Games::Vtx::Screens::Home
