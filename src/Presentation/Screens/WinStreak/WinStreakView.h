#pragma once

#include "Application/UseCases/Summaries/RewardAdSummaries.h"
#include "Presentation/Controls/Meters/WinStreakMeter.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/WinStreak/BonusImage.h"
#include "Presentation/Screens/WinStreak/WinStreakModel.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::WinStreak {

class WinStreakPresenter;

/// The streak on a meter beside the three bonuses that it can earn, and a shield that is on offer or running.
class WinStreakView final : public PopupViewOf<WinStreakModel, WinStreakPresenter> {
public:
    /// Swaps the offer for the model's running shield.
    IPromise<> ShieldActivated();
    IPromise<> ShowRewardAdChallengeUpdate(const std::optional<UserWatchedRewardAdChallengeSummary>& summary);

    /// Puts the opener's gem tray back.
    void Closing() { RestoreGemTray(); }

private:
    void Build() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;
    void CreateHeading();
    void CreateMeter();
    void CreateTarget(const char* name, float y, int target);
    void CreateBonuses();
    void Create_ShieldOffer();
    void Create_ShieldActive();
    ControlArgs ShieldPanelArgs(const char* name) const;

    Task<> OnOpen(bool animate) override;
    IPromise<> Open_ForHomeScreen();
    IPromise<> Open_ForNewSessionAnnouncement();
    IPromise<> PrepareToCount();
    IPromise<> CountStreak();
    IPromise<> DemonstrateMeter();
    void DemonstrateStep(int wins);
    void MarkCurrentBonus();
    void MarkBonus(const Ref<BonusImage>& bonus, float lassoX);
    IPromise<> PulsePopup();

    IPromise<> AnimateShield(const Ref<Control>& panel);
    void SurfaceGemTray();
    void RestoreGemTray();
    void OnFrame(float deltaTime) override;

    Ref<QdMaterial> commonMat;
    Ref<Control> controlContainer;
    Ref<WinStreakMeter> meter;
    Ref<BonusImage> bonus1;
    Ref<BonusImage> bonus2;
    Ref<BonusImage> bonus3;
    Ref<Image> bonusLasso;
    Ref<Image> btnClose;
    Ref<Control> getStreakShield;    ///< Null without an offer.
    Ref<Control> activeStreakShield; ///< Null without a running shield.
    Held<Action> gemTrayRestorer{this};
};

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
