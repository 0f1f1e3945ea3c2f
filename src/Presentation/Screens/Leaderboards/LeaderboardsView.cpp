/*
 * Builds the leaderboards screen's controls and keeps the header's info area in step with the
 * selected tab. The work comes in two stages: Build makes what needs no data, with the footer off
 * and a spinner on top, and Bind later hands both lists the loaded model, makes the weekly info
 * area and starts the opening scrolls. Taps on rows, the footer and the collect button go straight
 * to the presenter, which answers through Bind, PrizeCollected or one of the failure methods. Both
 * lists read the one shared data model in place, so a refresh picks up whatever it holds by then.
 */
#include "Presentation/Screens/Leaderboards/LeaderboardsView.h"

#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/Effects/Confetti.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Leaderboards/CompetitionUnavailable.h"
#include "Presentation/Screens/Leaderboards/InfoArea_AllTime.h"
#include "Presentation/Screens/Leaderboards/InfoArea_Weekly.h"
#include "Presentation/Screens/Leaderboards/InfoArea_Weekly_Results_HasPrize.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsPresenter.h"
#include "Presentation/Screens/Leaderboards/Leaderboards_TabContent.h"
#include "Presentation/Screens/Leaderboards/Leaderboards_TabHeader.h"
#include "Presentation/Screens/Leaderboards/LoadingSpinner.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

const auto& Atlas = Atlases::Leaderboards::Instance;

constexpr Engine::Color FooterColor = QdColor::FromHex("63615D");

} // namespace

void LeaderboardsView::Build() {
    // The order matters: the controls below are handed this material, and the tabs' selection
    // handler uses the all-time info area that BuildHeader makes.
    commonMat = CreateMaterial(TextureLibrary().Leaderboards(), ShaderStore::AlphaSelfIllum());
    BuildHeader();
    BuildTabs();

    // Stays off until Bind enables it. A failed load leaves it off, so the way on from there is
    // the message box's acknowledgement.
    const auto footer =
        NavFooterLeft::Create({.Control = {.Parent = this, .Enabled = false}, .LeftSprites = &Atlas, .Material = commonMat});
    footer->BackRequested().Add(this, {presenter, &LeaderboardsPresenter::BackRequested});
    navFooter = footer;

    loadingSpinner = LoadingSpinner::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -420), .Name = "LoadingSpinner"},
         .Material = commonMat,
         .Sprites = &Atlas});
}

void LeaderboardsView::BuildHeader() {
    header = ImagePillarbox::Create({.Control = {.Parent = this, .Layout = StretchTop(), .Name = "header"},
                                     .Shader = ShaderStore::SelfIllum(),
                                     .Texture = TextureLibrary().Leaderboards_Header()});
    Image::Create({.Control = {.Parent = header, .Layout = TopCenter().Offset(-49.5f, -30), .Name = "logo"},
                   .Material = commonMat,
                   .Sprite = Atlas.Logo_StarLeague()});

    infoArea_allTime = InfoArea_AllTime::Create({.Control = InfoAreaArgs(), .Material = commonMat});
    // Off until ShowSelectedInfoArea decides, on a change of tab or at the latest in Bind.
    infoArea_allTime->Disable();
}

void LeaderboardsView::BuildTabs() {
    tabbedPanel = TabbedPanel::Create({.Control = {.Parent = this, .Layout = Fill().Rect(0, 224)},
                                       .Content = [this](const Ref<Control>& parent) { return CreateTabContents(parent); },
                                       .HeaderHeight = 40,
                                       .Headers = [this](const Ref<Control>& parent) { return CreateTabHeaders(parent); }});
    tabbedPanel->SelectedIndexChanged().Add(this, [this] { ShowSelectedInfoArea(); });

    // Made after the panel has its headers and contents, so the index of 0 puts it ahead of them
    // among the panel's children instead of last.
    Image::Create({.Control = {.Parent = tabbedPanel, .Layout = StretchTop(), .Name = "spacer", .SiblingIndex = 0},
                   .Material = commonMat,
                   .Sprite = Atlas.Tab_Spacer()});
}

TabbedPanel::Headers LeaderboardsView::CreateTabHeaders(const Ref<Control>& parent) {
    // The order must match WeeklyIndex and AllTimeIndex, and that of the contents in
    // CreateTabContents, as the loop below and IsWeeklySelected go by position.
    const TabbedPanel::Headers headers{
        Leaderboards_TabHeader::Create(
            {.Control = {.Parent = parent, .Layout = TopCenter().Pivot_TopLeft().Offset(-185, 0), .Name = "weekly"},
             .Material = commonMat,
             .Off = Atlas.Tab_3_Weekly_OFF(),
             .On = Atlas.Tab_3_Weekly_ON(),
             .Title = Texts().Get("screens.leaderboards.tabTitles.weekly")}),
        Leaderboards_TabHeader::Create(
            {.Control = {.Parent = parent, .Layout = TopCenter().Pivot_TopLeft().Offset(-60, 0), .Name = "allTime"},
             .Material = commonMat,
             .Off = Atlas.Tab_3_AllTime_OFF(),
             .On = Atlas.Tab_3_AllTime_ON(),
             .Title = Texts().Get("screens.leaderboards.tabTitles.allTime")})};

    // These run before the panel's own handlers, which change the selection.
    for (const int index : {WeeklyIndex, AllTimeIndex}) {
        headers[index]->Tapped().Add(this, [this, index] { OnTabTapped(index); });
    }
    return headers;
}

TabbedPanel::Contents LeaderboardsView::CreateTabContents(const Ref<Control>& parent) {
    tabContent_Weekly = Leaderboards_TabContent::Create({.Control = {.Parent = parent, .Layout = Fill(), .Name = "weeklyList"},
                                                         .BackgroundColor = QdColor::FromHex("1C6CA8"),
                                                         .FooterColor = FooterColor,
                                                         .Material = commonMat,
                                                         .TabExtenderSprite = Atlas.Tab_Underline_Weekly()});
    tabContent_Weekly->EntryTapped().Add(this, {presenter, &LeaderboardsPresenter::SocialProfile_Weekly_Requested});

    tabContent_AllTime = Leaderboards_TabContent::Create({.Control = {.Parent = parent, .Layout = Fill(), .Name = "allTimeList"},
                                                          .BackgroundColor = QdColor::FromHex("D5830E"),
                                                          .FooterColor = FooterColor,
                                                          .Material = commonMat,
                                                          .TabExtenderSprite = Atlas.Tab_Underline_AllTime()});
    tabContent_AllTime->EntryTapped().Add(this, {presenter, &LeaderboardsPresenter::SocialProfile_AllTime_Requested});

    // Whichever is in sight fills the other's rows ahead.
    tabContent_Weekly->SetOtherList(tabContent_AllTime);
    // Linked once both exist. The lists lock this link before each use, as either may have gone by
    // then.
    tabContent_AllTime->SetOtherList(tabContent_Weekly);

    return {tabContent_Weekly, tabContent_AllTime};
}

// Needs Build to have run. The promise returned belongs to the list that is selected now; a later
// change of tab does not alter which scroll the caller waits for.
IPromise<> LeaderboardsView::Bind(const std::shared_ptr<const LeaderboardsDataModel>& dataModel) {
    loadingSpinner->Disable();
    // Made before the selection is applied, so that the new area is hidden at once if the all-time
    // tab is selected.
    infoArea_weekly = CreateWeeklyInfoArea(dataModel->Weekly);
    ShowSelectedInfoArea();

    // Not yet shown, the screen is under the cover that it opens under.
    const bool underCover = !Visible();
    // The pointer handed over points at one list but shares ownership of the whole data model,
    // which therefore lives as long as either list needs it.
    tabContent_AllTime->Bind({dataModel, &dataModel->AllTime}, underCover);
    if (dataModel->Weekly.IsUnavailable) {
        // The weekly list is then never bound and has no model: its ScrollIntro resolves at once,
        // and Refresh and ScrollToTop do nothing.
        CompetitionUnavailable::Create({.Control = {.Parent = tabContent_Weekly, .Layout = Fill()}, .Material = commonMat});
    } else {
        tabContent_Weekly->Bind({dataModel, &dataModel->Weekly}, underCover);
    }
    navFooter->Enable();

    // The hidden list's scroll waits until the player turns to it.
    const IPromise<> allTimeIntro = tabContent_AllTime->ScrollIntro();
    const IPromise<> weeklyIntro = tabContent_Weekly->ScrollIntro();
    const IPromise<> opening = IsWeeklySelected() ? weeklyIntro : allTimeIntro;
    // Not awaited, so that the caller hears of the scroll's end without waiting for this as well.
    PrepareHiddenInfoArea(opening).SurfaceErrors();
    return opening;
}

// Takes the promise by value, as the coroutine goes on after Bind has returned and its locals are
// gone.
Task<> LeaderboardsView::PrepareHiddenInfoArea(IPromise<> opening) {
    // In the frame after the opening scroll has come to rest, which has little else to do: turning to the other tab would
    // otherwise lay out and fill its info area's paragraph amid showing all of that list for the first time.
    co_await opening;
    co_await WaitForNextFrame();
    // Read after the waits, since the player may have turned to the other tab meanwhile.
    const Ref<Control>& hidden = IsWeeklySelected() ? infoArea_allTime : infoArea_weekly;
    if (!IsDisposed() && hidden && !hidden->Owner().IsActive()) {
        PreparePartToDraw(hidden->Owner());
    }
}

// Both tabs' info areas share this one place in the header, so no more than one may be enabled at
// a time.
ControlArgs LeaderboardsView::InfoAreaArgs() const {
    return {.Parent = header, .Layout = TopCenter().Offset(0, -118)};
}

Ref<Control> LeaderboardsView::CreateWeeklyInfoArea(const LeaderboardWeeklyModel& weekly) {
    if (weekly.IsUnavailable) {
        // A control and not null, so that the code that switches and prepares the info areas needs
        // no case for an unavailable week.
        return NullControl::Create(header, "infoArea_weekly_unavailable");
    }

    // A live week takes this branch whatever the entry's prize tier. With IsLive false, a tier of
    // None gives the no-prize title, and any other tier goes on to the prize below.
    if (weekly.IsLive || weekly.UserEntry.PrizeTier == StarLeaguePrizeTier::None) {
        const Text title = Texts().Get(weekly.IsLive ? "screens.leaderboards.info.weekly.title_live"
                                                     : "screens.leaderboards.info.weekly.title_noPrize");
        return InfoArea_Weekly::Create({.Control = InfoAreaArgs(), .Material = commonMat, .Title = title}, weekly);
    }

    // Kept under its own type besides infoArea_weekly, for the calls that a plain Control lacks,
    // and set before CelebratePrize, whose callback uses it.
    infoArea_weekly_results_hasPrize =
        InfoArea_Weekly_Results_HasPrize::Create({.Control = InfoAreaArgs(), .Material = commonMat}, weekly.UserEntry.PrizeTier);
    infoArea_weekly_results_hasPrize->CollectRequested().Add(this, {presenter, &LeaderboardsPresenter::CollectPrizeRequested});
    CelebratePrize();
    return infoArea_weekly_results_hasPrize;
}

void LeaderboardsView::CelebratePrize() {
    const auto confetti = Confetti::Create(
        {.Control = {.Parent = this, .Layout = Fill(), .Name = "confetti"}, .Material = commonMat, .Sprites = &Atlas});
    confetti->Animate(0.8f, [this](float progress) {
        // Shows the button once, at the first step past 0.1. With steps of 0.05, 0.12 and 0.2, the
        // first leaves the flag alone, the second sets it and shows the button, and the third
        // finds it set.
        if (progress > 0.1f && !std::exchange(collectButtonShown, true)) {
            infoArea_weekly_results_hasPrize->ShowCollectButton();
        }
    });
}

void LeaderboardsView::ShowSelectedInfoArea() {
    infoArea_allTime->SetEnabled(!IsWeeklySelected());
    // Still null if the tab changes before the data is bound.
    if (infoArea_weekly) {
        infoArea_weekly->SetEnabled(IsWeeklySelected());
    }
}

// Runs while the panel still has the old selection. With weekly (0) selected, a tap on all-time
// (1) compares 1 with 0 and does nothing here, while a tap on weekly scrolls that list to its top.
void LeaderboardsView::OnTabTapped(int index) {
    if (index == tabbedPanel->SelectedIndex()) {
        (IsWeeklySelected() ? tabContent_Weekly : tabContent_AllTime)->ScrollToTop();
    }
}

void LeaderboardsView::RemoteOperationFailed(Action onAcknowledge) {
    loadingSpinner->Disable();
    MessageBoxes::StarLeague_UnableToLoadLeaderboards(std::move(onAcknowledge));
}

void LeaderboardsView::UnableToCollectPrize(Action onAcknowledge) {
    MessageBoxes::StarLeague_UnableToCollectPrize(std::move(onAcknowledge));
}

void LeaderboardsView::PrizeCollected() {
    // The reveal also closes when all screens go at once.
    if (IsDisposed()) {
        return;
    }

    // The caller must have updated the data model first, as both lists bind their rows from it
    // again here.
    tabContent_AllTime->Refresh();
    tabContent_Weekly->Refresh();
    // Set only when CreateWeeklyInfoArea found a prize to collect, so this method must not be
    // called for a week without one.
    infoArea_weekly_results_hasPrize->PrizeCollected();
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
