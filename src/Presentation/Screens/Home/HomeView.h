/*
 * Declares the view of the home screen, which ties the model and the presenter to the controls on
 * it. The controls are made by the build methods, kept in the fields at the end, and then driven
 * by the opening sequence and by the public calls. Those calls and the tray accessors rely on a
 * finished build, as the fields are null until then.
 */
#pragma once

#include "Application/UseCases/Summaries/RewardAdSummaries.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Home/SkinSelectResult.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {
// Declared only, as this header does no more than hold and hand out Refs to them. The sources
// include the full types.
class CurrencyTray;
class ProfileTray;
class SeasonPassTray;
class StandardCurrencyRewarder;
class TokenDoublerPanel;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Home {

class CharacterSpotlight;
class CoachsChallenges;
class FreeCoinsButton;
class HomeIconButton;
class HomePresenter;
class PlayButton;
class SkinEventPanel;
class StarLeaguePanel;
class TokensEarnedOpeningTask;
class WelcomePartyPanel;
class WinStreakPanel;

/// The hub. As it opens it plays the tokens just earned, then the announcements, then at most one highlight.
class HomeView final : public ViewOf<HomeModel, HomePresenter> {
public:
    // Where rewards land
    const Ref<CurrencyTray>& FirmCurrencyTray() const { return firmCcyTray; }
    // The accessors give references to the view's own fields, so a caller that may outlive the
    // view needs to copy the Ref.
    const Ref<CurrencyTray>& HardCurrencyTray() const { return hardCcyTray; }
    const Ref<CurrencyTray>& SoftCurrencyTray() const { return softCcyTray; }
    // The method has the same name as the type and hides it inside the class, hence the Vtx::
    // here, on the next accessor and on the two fields.
    const Ref<Vtx::ProfileTray>& ProfileTray() const { return profileTray; }
    const Ref<Vtx::TokenDoublerPanel>& TokenDoublerPanel() const { return tokenDoublerPanel; }

    void UpdateStarLeague(const StarLeaguePanelModel& starLeague);
    void UpdateWinStreakShield(DateTime endTime);
    void UpdateCoachsChallengeNotificationCount();
    void UpdateSkinEventToOfferState();
    void HideWelcomePartyPanel();
    void SpecialPackPurchased();

    void FreeCoins_ShowingAd();
    void FreeCoinsAd_Hide();
    IPromise<> FreeCoins_RewardCoins(UpdatedField<int> balance);
    IPromise<> RewardPlayerSkin(const SkinSelectResult& skin);
    IPromise<> ShowRewardAdChallengeUpdate(std::optional<UserWatchedRewardAdChallengeSummary> summary);

    void DisableCurrencyTrayInput();
    void EnableCurrencyTrayInput();
    /// These two lift trays into a popup, deaf to touches, until the action that they give is run.
    Action SurfaceCurrencyTrays(Engine::SceneObject& popup);
    Action SurfaceGemTray(Engine::SceneObject& popup);

    /// Lets the token-doubler panel pulse, if the model asks for that.
    void HighlightTokenDoublerPanel();
    void StopAttractingAttention() override;

private:
    /// Over six frames.
    Task<> BuildOverFrames() override;
    void BuildBackground();
    void BuildSeasonPassTray();
    // `bottom` is the height at which the area's lower edge stands, worked out from the challenges
    // below it. The spotlight's is meant in the same way.
    void BuildPlayArea(float bottom);
    void BuildChallenges();
    void BuildSpotlight(float bottom);
    void BuildTopRow();
    void BuildLeftColumn();
    void BuildSettingsButton();
    void BuildRightColumn();
    void BuildRewarders();
    void OnTap(const Ref<Control>& control, Action request);

    Task<> OnOpen(bool animate) override;
    bool HasOpeningSequence() const;
    IPromise<> PlayOpeningSequence();
    // Throws QdBreakChain if the view is disposed of during an announcement, which ends the whole
    // sequence without turning touches on.
    IPromise<> PlayAnnouncements();
    IPromise<> PlayHighlight();
    IPromise<> AnimateForNewSession(HomeModel::NewSessionAnimationOpeningTaskModel animation);

    // Shared by the controls made here, so a change to it shows on all of them.
    Ref<QdMaterial> commonMat;
    Ref<StandardCurrencyRewarder> ccyRewarder;
    Ref<CharacterSpotlight> charSpotlight;
    Ref<CoachsChallenges> coachsChallenges;
    Ref<CurrencyTray> firmCcyTray;
    Ref<FreeCoinsButton> freeCoinsButton;
    Ref<CurrencyTray> hardCcyTray;
    Ref<PlayButton> playButton;
    Ref<Vtx::ProfileTray> profileTray;
    Ref<SeasonPassTray> seasonPassTray;
    Ref<HomeIconButton> shopIconButton;
    // Null when the model has no skin event to show. The fields for earned tokens, the welcome
    // party and the win streak can be null in the same way; the others are set in each full build.
    Ref<SkinEventPanel> skinEventPanel;
    Ref<CurrencyTray> softCcyTray;
    Ref<StarLeaguePanel> starLeaguePanel;
    Ref<HomeIconButton> tandleButton;
    Ref<Vtx::TokenDoublerPanel> tokenDoublerPanel;
    Ref<TokensEarnedOpeningTask> tokensEarnedOpeningTask;
    Ref<WelcomePartyPanel> welcomePartyPanel;
    Ref<WinStreakPanel> winStreakPanel;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
