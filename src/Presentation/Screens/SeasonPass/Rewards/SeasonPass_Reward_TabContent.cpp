/*
 * Lays out the rewards tab as two backgrounds that meet at mid-screen, with a scroll view over
 * both, and manages the list inside it. `Update` patches a list with the same tiers or rebuilds it
 * in one go, while `StartRebuild`, `BuildRows` and `FinishRebuild`, in that order, do it in steps.
 * Scrolling, updating and finishing all lead to `EnableListContentThatsInView`, which limits the
 * enabled rows to the visible ones. The methods that scroll or read the list need it to exist
 * already.
 */
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_TabContent.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Backgrounds/HexagonBackground.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContent.h"
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_Header.h"
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_ScrolledContent.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

constexpr float RowInset = 2; ///< Hides the foot of the divider above the row.

// Serves as the left inset of what is in the free column and the right inset of what is in the
// premium one, so the two meet in the middle.
float HalfScreenWidth() {
    return DeviceScreen::Instance()->ScreenSizeScaled.x / 2;
}

} // namespace

Ref<SeasonPass_Reward_TabContent> SeasonPass_Reward_TabContent::Create(const SectionArgs& args) {
    auto tab = Control::Create<SeasonPass_Reward_TabContent>(args.Control);
    // Kept because the heads and the list are made later, when `args` may be gone.
    tab->commonMat = args.Material;
    tab->presenter = args.Presenter;

    tab->Create_ScrollView();
    return tab;
}

void SeasonPass_Reward_TabContent::Create_ScrollView() {
    const auto content = ControlContainer::Create({.Parent = this, .Layout = Fill().Rect(0, 53), .Name = "content"});

    CreateHexagonBackground({.Parent = content, .Layout = Fill().Rect(HalfScreenWidth()), .Name = "backgroundRight"},
                            {QdColor::FromHex("5C5C5C"), QdColor::FromHex("A9A9A9")});

    const auto left = Panel::Create(
        {.Control = {.Parent = content, .Layout = Fill().Rect(0, 0, HalfScreenWidth()), .Name = "backgroundPanelLeft"},
         .Color = QdColor::FromHex("F73160")});
    // The height is read once, here, from the container, which therefore has to be made first.
    Image::Create({.Control = {.Parent = left, .Layout = TopRight(), .Name = "image"},
                   .Size = {{212, content->Transform().Size().y}},
                   .Texture = TextureLibrary().SeasonPass_Background_Premium()});

    scrollView =
        QdScrollViewVertical::Create({.Control = {.Parent = content, .Layout = Fill().Pivot_TopCenter(), .Name = "scrollView"}});
    // Scrolling changes which rows are in view. The handler may run before there is a list and
    // does nothing then.
    scrollView->Scrolled().Add(this, {this, &SeasonPass_Reward_TabContent::EnableListContentThatsInView});
}

void SeasonPass_Reward_TabContent::BuildHeads(bool isVip) {
    // The sprite of the right head sets the height for both heads.
    const float height = Atlas.Content_Header_Right().Size().y;
    const auto top =
        ControlContainer::Create({.Parent = this, .Layout = StretchTop().Rect(0, 0, 0, height), .Name = "contentTop"});

    Image::Create({.Control = {.Parent = top, .Layout = StretchTop().Rect(HalfScreenWidth()), .Name = "right_extender"},
                   .Material = commonMat,
                   .Sprite = Atlas.Content_Header_Extender_Off()});
    const auto right = Image::Create({.Control = {.Parent = top, .Layout = TopCenter().Pivot_TopLeft(), .Name = "right"},
                                      .Material = commonMat,
                                      .Sprite = Atlas.Content_Header_Right()});
    Label::Create({.Control = {.Parent = right, .Layout = MiddleLeft().Offset(78, -3).Size(105, 40), .Name = "text"},
                   .Text = Texts().Get("general.prices.free"),
                   .QdStyle = VtxLabelStyles::DisplaySItalic(),
                   .Alignment = TextAlignment::MiddleLeft,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 3}});

    SeasonPass_Reward_Header::Create({.Control = {.Parent = top, .Layout = Fill().Rect(0, 0, HalfScreenWidth()), .Name = "left"},
                                      .GetVipStatusRequested = {presenter.Lock(), &SeasonPassPresenter::GetVipRequested},
                                      .IsVip = isVip,
                                      .Material = commonMat});
}

void SeasonPass_Reward_TabContent::Update(const SeasonPassRewardsModel& model) {
    // A false from the list means that it was left as it was, so the full rebuild below doesn't
    // start from a half-changed one.
    if (scrolledContent && scrolledContent->Update(ListArgs(), model)) {
        // Rows that were just replaced are still disabled.
        EnableListContentThatsInView();
        return;
    }
    StartRebuild(model, model.Rows.size());
    FinishRebuild(model);
}

void SeasonPass_Reward_TabContent::StartRebuild(const SeasonPassRewardsModel& model, std::size_t rowCount) {
    // The tab holds the new list from here on, but the scroll view gets it as content only in
    // `FinishRebuild`.
    scrolledContent = SeasonPass_Reward_ScrolledContent::Create(ListArgs(), model);
    BuildRows(model, rowCount);
}

void SeasonPass_Reward_TabContent::BuildRows(const SeasonPassRewardsModel& model, std::size_t rowCount) {
    // `rowCount` is the total wanted, including the rows already made.
    scrolledContent->BuildRows(ListArgs(), model, rowCount);
}

void SeasonPass_Reward_TabContent::FinishRebuild(const SeasonPassRewardsModel& model) {
    // Comes first, because the visibility pass below does nothing until the final row exists, and
    // it also needs the hexagons and dividers.
    scrolledContent->Finish(ListArgs(), model);
    scrollView->SetContent(scrolledContent);
    EnableListContentThatsInView();
}

// Made afresh for each call, so the tab itself holds the presenter only weakly. The control part
// matters just to `Create`; the list's other methods use the material and the presenter.
SectionArgs SeasonPass_Reward_TabContent::ListArgs() const {
    const ControlArgs list{.Parent = scrollView, .Layout = StretchTop().Pivot_TopLeft(), .Name = "Content"};
    return {list, commonMat, presenter.Lock()};
}

Ref<RewardContent> SeasonPass_Reward_TabContent::FirstPowerPack() const {
    return scrolledContent->FirstPowerPack();
}

void SeasonPass_Reward_TabContent::VipStatusPurchased(std::span<const SeasonTier> collectablePremiumRewardTiers) {
    scrolledContent->VipStatusPurchased(collectablePremiumRewardTiers);
}

void SeasonPass_Reward_TabContent::JumpToCurrentTier() {
    // For the fourth row this is 630 + 2 = 632.
    scrollView->ScrollTo(scrolledContent->CurTierRowPosY() + RowInset);
}

IPromise<> SeasonPass_Reward_TabContent::ScrollToCurrentTier() {
    return GlideTo(scrolledContent->CurTierRowPosY());
}

IPromise<> SeasonPass_Reward_TabContent::ScrollToFirstPowerPack() {
    // The first power pack is taken from the first row, whose depth is 0.
    return GlideTo(0);
}

IPromise<> SeasonPass_Reward_TabContent::GlideTo(float rowPosY) {
    const float end = rowPosY + RowInset;
    // A short run-up from 50 above the target: a row at 630 is approached from 582 and reached at
    // 632, and the first row is approached from -48.
    const float start = end - 50;

    scrollView->ScrollTo(start);
    return scrollView->ScrollTo(0.6f, start, end, {.Easing = Ease::InOutQuad});
}

IPromise<> SeasonPass_Reward_TabContent::ScrollToTier1() {
    const float distance = scrolledContent->CurTierRowPosY();
    // The duration grows with the distance within limits: 420 takes 0.6, 2100 takes 2.1 and 6090
    // takes 3. The scroll starts at the current tier's row, wherever the view was before.
    return scrollView->ScrollTo(std::clamp(distance / 1000, 0.6f, 3.0f), distance, 0, {.Easing = Ease::InOutQuad});
}

void SeasonPass_Reward_TabContent::EnableListContentThatsInView() {
    // A list that is still being made shows nothing until it is finished.
    if (scrolledContent && scrolledContent->IsFinished()) {
        // The window is the visible height of the scroll view, measured from its top.
        scrolledContent->OnlyShowIfIn(0, scrollView->Transform().Size().y);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
