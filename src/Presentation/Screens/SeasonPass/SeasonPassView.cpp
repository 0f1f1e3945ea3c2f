#include "Presentation/Screens/SeasonPass/SeasonPassView.h"

#include "Engine/Scene/Scene.h"
#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Badges/NotificationBadge.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/Panels/ChallengePanel.h"
#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Controls/Rewards/StandardCurrencyRewarder.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Controls/Titles/SeasonTitle.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/AvatarRewarder.h"
#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_Daily_TabContent.h"
#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_Season_TabContent.h"
#include "Presentation/Screens/SeasonPass/FirstPowerPackHighlightTask.h"
#include "Presentation/Screens/SeasonPass/ProgressBar.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContent.h"
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_TabContent.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Presentation/Screens/SeasonPass/SeasonPass_TabHeader.h"
#include "Presentation/Screens/SeasonPass/TokenRewarder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

constexpr float HeaderInset = 28;
constexpr int MaxFlyingCurrency = 25;
/// A row of tiers is some ten labels and seven images; these many make about as much as the header or the tabs do.
constexpr std::size_t RowsAFrame = 8;
/// The frame that makes the heads of the list's columns makes about two thirds of what a frame of rows does: beside them, a
/// row. The tabs' frame makes none: the first rows that a run makes cost several times any other, as the tabs, the first of
/// the view's texts to be shaped, do, and the two together made that frame the heaviest by far.
constexpr std::size_t RowsBesideHeads = 1;
/// A challenge page's first parts that the tabs' frame makes of the page that the view opens on, which weigh about as much
/// as the tabs do: the daily page's standard panels.
constexpr int PartsAhead = 3;
/// The opening's scroll to the current tier is under way by then.
constexpr int FramesBeforeReadying = 15;
/// A quarter of a second into the flight of a challenge's tokens, which takes no touches.
constexpr int FramesBeforeUpdatingHiddenRewards = 15;

/// Continues the season's picture up to the top of the display.
Engine::Color HeaderColor(int seasonNum) {
    constexpr std::array Colors{"05080E", "182D4D", "9097FB", "36372C", "0F2C42", "1F1C1D", "3BCCEF", "261543",
                                "0B9CCF", "000000", "000000", "020B23", "F67C2E", "2F020F", "6D4073"};
    return seasonNum >= 1 && seasonNum <= std::ssize(Colors) ? QdColor::FromHex(Colors[seasonNum - 1]) : VtxColors::Black;
}

} // namespace

Task<> SeasonPassView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().SeasonPass(), ShaderStore::AlphaSelfIllum());

    BuildHeader();
    BuildTrays();
    co_await NextBuildFrame();
    BuildTabs();
    if (const auto page = OpeningChallengePage()) {
        page->BuildAhead(PartsAhead);
    }

    // The list of tiers is the most to make: a few of its rows in each frame, no more than one of the other parts, then the
    // rest of it. What moves from the moment that it is made, the heads of the list's columns and the page that the view
    // opens on (whose first parts, made with the tabs, hold still until then), is made four frames before the footer,
    // whatever the number of tiers, so that it has always moved as far when the screen shows. As many frames make rows as
    // eight rows a frame would take, two of them after the heads; the heads' frame makes a few rows beside them, and the
    // others share the rest evenly, but for a first frame of rows before the heads' frame, which makes half a share: the
    // first rows that a run makes cost about twice any other.
    const std::size_t rowCount = model->Rewards.Rows.size();
    const std::size_t rowsBeforeHeads = rowCount - std::min(rowCount, 2 * RowsAFrame);
    const std::size_t framesBeforeHeads = (rowsBeforeHeads + RowsAFrame - 1) / RowsAFrame;
    const std::size_t rowsBeside = std::min(rowCount, RowsBesideHeads);
    // The half shares of the rows not beside the heads that the first frames of rows make.
    const auto halvesBy = [&](std::size_t frames) { return 2 * frames - (framesBeforeHeads > 0 && frames > 0 ? 1 : 0); };
    const std::size_t halves = halvesBy(framesBeforeHeads + 2);
    const auto rowsBy = [&](std::size_t frames, std::size_t beside) {
        return std::min(((rowCount - rowsBeside) * halvesBy(frames) + halves - 1) / halves + beside, rowCount);
    };
    rewardContent->StartRebuild(model->Rewards, 0);
    for (std::size_t frame = 1; frame <= framesBeforeHeads; ++frame) {
        co_await NextBuildFrame();
        rewardContent->BuildRows(model->Rewards, rowsBy(frame, 0));
    }
    co_await NextBuildFrame();
    rewardContent->BuildRows(model->Rewards, rowsBy(framesBeforeHeads, rowsBeside));
    rewardContent->BuildHeads(model->Rewards.IsVip);
    OpenOnTab();
    co_await NextBuildFrame();
    rewardContent->BuildRows(model->Rewards, rowsBy(framesBeforeHeads + 1, rowsBeside));
    co_await NextBuildFrame();
    rewardContent->BuildRows(model->Rewards, rowCount);
    co_await NextBuildFrame();
    rewardContent->FinishRebuild(model->Rewards);
    co_await NextBuildFrame();

    const auto footer = NavFooterLeft::Create({.Control = {.Parent = this}, .LeftSprites = &Atlas, .Material = commonMat});
    footer->BackRequested().Add(this, {presenter, &SeasonPassPresenter::BackRequested});

    BuildOverlays();
    // All but the pages stand still from here on: they are made ready to draw in this light frame, rather than in the one
    // under the cover that makes the whole screen ready.
    const auto tabs = static_cast<std::size_t>(tabbedPanel->SiblingIndex());
    PrepareChildrenToDraw(0, tabs);
    PrepareChildrenToDraw(tabs + 1);
    for (const Ref<SeasonPass_TabHeader>& header : {rewardTabHeader, challengeDailyTabHeader, challengeSeasonTabHeader}) {
        PreparePartToDraw(header->Owner());
    }
}

void SeasonPassView::BuildHeader() {
    const float height = Atlas.SeasonHeader().Size().y + HeaderInset;
    const auto header =
        Panel::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(0, 0, 0, height), .Name = "header"},
                       .Color = HeaderColor(model->SeasonNum)});

    const auto pictureMat = CreateMaterial(TextureLibrary().SeasonPass_Header(model->SeasonNum), ShaderStore::AlphaSelfIllum());
    const auto background =
        Image::Create({.Control = {.Parent = header, .Layout = TopCenter().Offset(0, -HeaderInset), .Name = "background"},
                       .Material = pictureMat,
                       .Sprite = Atlas.SeasonHeader()});

    CreateSeasonTitle({.Parent = background, .Layout = TopLeft().Offset(92, -52), .Name = "title", .ScaleF = 1.3f}, commonMat,
                      Atlas, model->SeasonNum);

    if (model->Timer) {
        SeasonTimer::Create({.Control = {.Parent = background, .Layout = TopLeft().Offset(138, -94).Size(190, 46)},
                             .Material = commonMat,
                             .Sprites = &Atlas},
                            *model->Timer);
    }

    progressBar =
        ProgressBar::Create({.Control = {.Parent = background, .Layout = Fill().Rect(0, 6)}, .Material = commonMat}, *model);
    progressBar->CurrentTierRequested().Add(this, {this, &SeasonPassView::OnCurrentTierRequested});
}

void SeasonPassView::BuildTrays() {
    const CurrencyTray::CreateArgs tray{.Control = {.Parent = this}, .Material = commonMat, .Sprites = &Atlas};
    hardCcyTray = CurrencyTray::Create(tray.ForHardCcy(-SafeAreaMarginTopScaled()), model->HardCcyBalance);
    softCcyTray = CurrencyTray::Create(tray.ForSoftCcy(-SafeAreaMarginTopScaled()), model->SoftCcyBalance);
}

void SeasonPassView::BuildTabs() {
    const bool opensOnRewards = model->OpenOnTab == SeasonPassTab::Rewards;
    tabExtender = Image::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(0, -247), .Name = "tabExtender"},
                                 .Material = commonMat,
                                 .Sprite = opensOnRewards ? Atlas.Tab_Extender_Rewards() : Atlas.Tab_Extender_Challenges()});

    const auto createHeaders = [this](const Ref<Control>& parent) -> TabbedPanel::Headers {
        rewardTabHeader = SeasonPass_TabHeader::CreateForRewards(
            {.Control = {.Parent = parent, .Layout = TopCenter().Pivot_TopRight().Offset(-68, 0), .Name = "rewardsTab"},
             .Material = commonMat,
             .PendingCollectionCount = model->RewardsPendingCollectionCount(),
             .Title = Texts().Get("screens.seasonPass.tabTitles.rewards")});
        challengeDailyTabHeader = SeasonPass_TabHeader::CreateForChallenges(
            {.Control = {.Parent = parent, .Layout = TopCenter().Pivot_TopLeft().Offset(-62, 0), .Name = "dailyTab"},
             .Material = commonMat,
             .PendingCollectionCount = model->ChallengesPendingCollectionCount(),
             .Title = Texts().Get("screens.seasonPass.tabTitles.daily")});
        challengeSeasonTabHeader = SeasonPass_TabHeader::CreateForChallenges(
            {.Control = {.Parent = parent, .Layout = TopCenter().Pivot_TopLeft().Offset(64, 0), .Name = "seasonTab"},
             .Material = commonMat,
             .PendingCollectionCount = model->SeasonChallengesPendingCollectionCount(),
             .Title = Texts().Get("screens.seasonPass.tabTitles.season")});
        return {rewardTabHeader, challengeDailyTabHeader, challengeSeasonTabHeader};
    };

    const auto createContents = [this](const Ref<Control>& parent) -> TabbedPanel::Contents {
        const auto page = [&](std::string name) {
            return SectionArgs{{.Parent = parent, .Layout = Fill(), .Name = name}, commonMat, presenter};
        };

        rewardContent = SeasonPass_Reward_TabContent::Create(page("rewards"));
        // The challenge pages are made after the view has opened, or as the player turns to them; they share its model.
        challengeDailyContent = SeasonPass_Challenge_Daily_TabContent::Create(
            page("daily"), std::shared_ptr<const SeasonPassChallengesModel_Daily>(model, &model->Challenges_Daily));
        challengeSeasonContent = SeasonPass_Challenge_Season_TabContent::Create(
            page("season"), std::shared_ptr<const SeasonPassChallengesModel_Season>(model, &model->Challenges_Season));
        return {rewardContent, challengeDailyContent, challengeSeasonContent};
    };

    tabbedPanel = TabbedPanel::Create({.Control = {.Parent = this, .Layout = Fill().Rect(0, 209, 0, 48)},
                                       .Content = createContents,
                                       .HeaderHeight = Atlas.Tab_Rewards_ON().Size().y + 3,
                                       .Headers = createHeaders});
}

void SeasonPassView::OpenOnTab() {
    // A challenge page makes what is left of it as it is turned to, here or at a tap.
    tabbedPanel->SetSelectedIndex(static_cast<int>(model->OpenOnTab));
    tabbedPanel->SelectedIndexChanged().Add(this, {this, &SeasonPassView::OnTabChanged});
}

Ref<SeasonPass_Challenge_TabContent> SeasonPassView::OpeningChallengePage() const {
    switch (model->OpenOnTab) {
    case SeasonPassTab::DailyChallenges: return challengeDailyContent;
    case SeasonPassTab::SeasonChallenges: return challengeSeasonContent;
    case SeasonPassTab::Rewards: return {};
    }
}

void SeasonPassView::BuildOverlays() {
    const ControlArgs overlay{.Parent = this, .Enabled = false, .Layout = Fill()};

    avatarRewarder = AvatarRewarder::Create({.Control = overlay, .Material = commonMat}, model->ProfileTray);
    ccyRewarder = StandardCurrencyRewarder::Create({.Control = overlay,
                                                    .AmountFormat = "+{0:N0}",
                                                    .Material = commonMat,
                                                    .Sprite = Atlas.Reward_Gem(),
                                                    .SpriteScaleF = 0.979f});
    tokenRewarder = TokenRewarder::Create(
        {.Control = overlay, .Material = commonMat, .ProgressBar = progressBar, .Sprite = Atlas.Token_Earned()});

    if (model->HighlightFirstPowerPack) {
        firstPowerPackHighlightTask = FirstPowerPackHighlightTask::Create(
            {.Control = {.Parent = this, .Layout = Fill()}, .FirstPowerPack = rewardContent->FirstPowerPack()});
    }
}

Task<> SeasonPassView::OnOpen(bool /*animate*/) {
    Show();
    pagesReadiedFrom = Engine::Scene::Current().FrameCount() + FramesBeforeReadying;
    pagesReadied = ReadyChallengePages();
    ShapeVipOfferAhead();
    return Task<>::CompletedTask();
}

IPromise<> SeasonPassView::ReadyChallengePages() {
    co_await ReadyOverFrames(FramesBeforeReadying, {this, &SeasonPassView::BuildChallengePagePart});
    // The pages that a turn may show first, then the rows of the list out of sight, which a turn to the list or a scroll
    // shows.
    co_await FillHiddenMeshes(Ref(&challengeDailyContent->Owner()));
    co_await FillHiddenMeshes(Ref(&challengeSeasonContent->Owner()));
    co_await FillHiddenMeshes(Ref(&rewardContent->Owner()));
}

IPromise<> SeasonPassView::ShapeVipOfferAhead() {
    co_await NextFrameBesidePages();
    for (const Label::CreateArgs& label : presenter->VipOfferTexts()) {
        co_await ShapeTextOverFrames(label, {this, &SeasonPassView::NextFrameBesidePages});
    }
}

IPromise<> SeasonPassView::NextFrameBesidePages() {
    do {
        co_await WaitForNextFrame();
    } while (Engine::Scene::Current().FrameCount() >= pagesReadiedFrom && pagesReadied && pagesReadied.IsPending());
}

bool SeasonPassView::BuildChallengePagePart() {
    return challengeDailyContent->BuildNextPart() || challengeSeasonContent->BuildNextPart();
}

IPromise<> SeasonPassView::Show() {
    BackgroundAudioPlayer().Play_Main(1.5f);
    if (!IsOnRewardsTab()) {
        co_return;
    }

    DisableTouchInput();
    if (firstPowerPackHighlightTask) {
        // The pack is all that can be tapped from here on, so it must be in view whatever tier the player has reached.
        co_await rewardContent->ScrollToFirstPowerPack();
        co_await firstPowerPackHighlightTask->Execute();
    } else if (model->AnimateForVipPurchase) {
        rewardContent->JumpToCurrentTier();
        co_await Wait(0.8f);
        co_await rewardContent->ScrollToTier1();
    } else {
        co_await rewardContent->ScrollToCurrentTier();
    }
    EnableTouchInput();
}

bool SeasonPassView::IsOnRewardsTab() const {
    return tabbedPanel->SelectedIndex() == static_cast<int>(SeasonPassTab::Rewards);
}

void SeasonPassView::OnTabChanged() {
    tabExtender->SetSprite(IsOnRewardsTab() ? Atlas.Tab_Extender_Rewards() : Atlas.Tab_Extender_Challenges());
    if (IsOnRewardsTab()) {
        UpdatePendingRewards();
        rewardContent->ScrollToCurrentTier();
    }
}

void SeasonPassView::OnCurrentTierRequested() {
    if (IsOnRewardsTab()) {
        rewardContent->ScrollToCurrentTier();
    } else {
        tabbedPanel->SetSelectedIndex(static_cast<int>(SeasonPassTab::Rewards));
    }
}

void SeasonPassView::UpdateHardCcy(int newBalance) {
    hardCcyTray->SetValue(newBalance);
}

void SeasonPassView::UpdateSoftCcy(int newBalance) {
    softCcyTray->SetValue(newBalance);
}

Ref<Control> SeasonPassView::HardCcyTraySurfaceable() const {
    return hardCcyTray;
}

IPromise<> SeasonPassView::SeasonPassRewardCollected_Avatar(AvatarId avatarId, Ref<ISeasonPassAvatarRewardSource> source) {
    DisableTouchInput();
    rewardTabHeader->DecrementCount();
    co_await avatarRewarder->Animate(avatarId, source);
    EnableTouchInput();
}

void SeasonPassView::SeasonPassRewardCollected_CcyHard(UpdatedField<int> balance,
                                                       const Ref<ISeasonPassCurrencyRewardSource>& source) {
    PlayCurrency(CurrencyType::Hard, balance, source);
}

void SeasonPassView::SeasonPassRewardCollected_CcySoft(UpdatedField<int> balance,
                                                       const Ref<ISeasonPassCurrencyRewardSource>& source) {
    PlayCurrency(CurrencyType::Soft, balance, source);
}

IPromise<> SeasonPassView::PlayCurrency(CurrencyType type, UpdatedField<int> balance,
                                        Ref<ISeasonPassCurrencyRewardSource> source) {
    const bool isGems = type == CurrencyType::Hard;

    DisableTouchInput();
    rewardTabHeader->DecrementCount();
    co_await ccyRewarder->Animate({.Tray = isGems ? hardCcyTray : softCcyTray,
                                   .Source = source->Cluster(),
                                   .Balance = balance,
                                   .Sprite = isGems ? Atlas.Reward_Gem() : Atlas.Reward_Coin(),
                                   .CurrencyType = type,
                                   .TargetNum = std::min(balance.Delta(), MaxFlyingCurrency),
                                   .TargetScaleF = 0.43f,
                                   .OnLanded = {source, &ISeasonPassRewardSource::ShowCollected}});
    EnableTouchInput();
}

void SeasonPassView::UpdateRewards(const SeasonPassRewardsModel& rewards) {
    const bool isWaiting = pendingRewards.has_value();
    pendingRewards = rewards;
    if (IsOnRewardsTab()) {
        UpdatePendingRewards();
    } else if (!isWaiting) {
        UpdateHiddenRewards();
    }
}

IPromise<> SeasonPassView::UpdateHiddenRewards() {
    co_await WaitForFrames(FramesBeforeUpdatingHiddenRewards);
    UpdatePendingRewards();
}

void SeasonPassView::UpdatePendingRewards() {
    if (pendingRewards) {
        rewardContent->Update(*std::exchange(pendingRewards, std::nullopt));
    }
}

void SeasonPassView::DailyChallengeRewardCollected(const ChallengeRewardCollectedModel& collected) {
    PlayChallenge(challengeDailyTabHeader, challengeDailyContent, collected);
}

void SeasonPassView::SeasonChallengeRewardCollected(const ChallengeRewardCollectedModel& collected) {
    PlayChallenge(challengeSeasonTabHeader, challengeSeasonContent, collected);
}

IPromise<> SeasonPassView::PlayChallenge(Ref<SeasonPass_TabHeader> header, Ref<SeasonPass_Challenge_TabContent> content,
                                         ChallengeRewardCollectedModel collected) {
    DisableTouchInput();
    tokenRewarder->Enable();
    co_await tokenRewarder->Animate(content->GetChallengePanel(collected.PanelIndex), collected.CurrentTier, collected.NextTier);
    co_await Wait(0.4f);

    tokenRewarder->UpdatePanel(content->ChallengeRewardCollected(collected.PanelIndex, collected.NewPanelModel));
    header->SetCount(collected.PendingChallengesCount);

    Ref<HierarchyRestorer> badgePlace;
    if (collected.PendingRewardsCount.HasUpdated()) {
        badgePlace = rewardTabHeader->Badge()->Surface(Owner());
        rewardTabHeader->SetCount(collected.PendingRewardsCount.NewValue, true);
        co_await Wait(0.6f);
    }

    co_await Wait(0.4f);
    co_await tokenRewarder->AnimateOut();

    if (badgePlace) {
        badgePlace->RestoreSetting_OriginalSiblingIndex();
    }
    tokenRewarder->Disable();
    EnableTouchInput();
}

IPromise<> SeasonPassView::ChallengeUnlocked(int index, ChallengePanelModel panelModel, bool highlight) {
    DisableTouchInput();
    co_await challengeDailyContent->ChallengeUnlocked(index, panelModel, highlight);
    EnableTouchInput();
}

Task<> SeasonPassView::PromptToSkipRewards() {
    TaskCompletionSource<> answer(this);
    MessageBoxes::SeasonPass_SkipRewards([answer] { answer.TrySetResult(); }, [answer] { answer.TrySetCanceled(); });
    return answer.Task();
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
