/*
 * Builds the row that closes the list of rewards, in two kinds over the same background. The bonus
 * row offers a repeatable power pack and explains how to earn it, unless one is waiting to be
 * collected. The other row announces season 2, and adds the texts and the start button once the
 * season is complete. Everything is decided from the model at creation; afterwards only the
 * button's pulse keeps running, and taps go to the presenter.
 */
#include "Presentation/Screens/SeasonPass/Rewards/FinalRows.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Titles/SeasonTitle.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContents.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Presentation/Texts/T.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

/// The fill reaches far enough down to be all that shows when the list is pulled past its end.
void CreateBackground(const Ref<Control>& row, const Ref<QdMaterial>& material) {
    Panel::Create({.Control = {.Parent = row, .Layout = StretchTop().Rect(0, 0, 0, 600), .Name = "fill"},
                   .Color = {0.231f, 0.576f, 0.867f}});
    ImagePillarbox::Create({.Control = {.Parent = row, .Layout = StretchTop().Rect(0, 11.5f), .Name = "background"},
                            .Material = material,
                            .Sprites = Atlas.FinalRow_Background()});
}

} // namespace

Ref<SeasonPass_Reward_Row_Final_Bonus> SeasonPass_Reward_Row_Final_Bonus::Create(const SectionArgs& args,
                                                                                 const SeasonPassFinalRowModel_Bonus& model) {
    auto row = Control::Create<SeasonPass_Reward_Row_Final_Bonus>(args.Control);
    CreateBackground(row, args.Material);

    // A waiting pack needs no explanation of how to earn it, and `Create_Reward` moves the pack up
    // into the space this leaves.
    if (model.Status != SeasonBonusRewardStatus::PendingCollection) {
        row->Create_Label(model);
    }
    row->Create_Reward(args, model);
    return row;
}

void SeasonPass_Reward_Row_Final_Bonus::Create_Label(const SeasonPassFinalRowModel_Bonus& model) {
    // The two texts number their arguments differently: when locked, the highest tier comes first
    // and the pack second; in progress, the pack comes first. A change to either call has to match
    // its own text.
    const std::string pack = Texts().Get(T::meta_powerPacks(model.PowerPackReward.Type));
    const Text text =
        model.IsLocked()
            ? Texts().Format("screens.seasonPass.rewards.bonus.locked", model.MaxTier, pack, model.TokensPerBonusTier)
            : Texts().Format("screens.seasonPass.rewards.bonus.inProgress", pack, model.TokensPerBonusTier);

    // The label's own colour is blue; the highlighted stretches of the text are white.
    Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -13).Size(400, 45), .Name = "text"},
                   .Text = VtxTextFormatter::CustomHighlight(text, {.Color = VtxColors::TextWhite}),
                   .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                   .Color = VtxColors::TextTutorialBlue,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .LineSpacing = 15,
                   .VerticalAlignment = VerticalTextAlignment::Middle,
                   .WordSpacing = -1,
                   .WordWrapping = true});
}

void SeasonPass_Reward_Row_Final_Bonus::Create_Reward(const SectionArgs& args, const SeasonPassFinalRowModel_Bonus& model) {
    // A pack that waits takes the label's place.
    const float y = model.Status == SeasonBonusRewardStatus::PendingCollection ? -22 : -51;

    // The pack is placed by its left edge, 105 to the left of the row's centre. A waiting one sits
    // 29 higher than one shown under the label.
    RewardContent::Create<RewardContent_PowerPack>(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopLeft().Offset(-105, y), .Name = "Free"},
         .IsLocked = model.IsLocked(),
         .Material = args.Material,
         .Status = model.RewardStatus()},
        model.PowerPackReward, SeasonRewardKind::Free, Action(args.Presenter, &SeasonPassPresenter::CollectBonusRewardRequested));
}

Ref<SeasonPass_Reward_Row_Final_Season1>
SeasonPass_Reward_Row_Final_Season1::Create(const SectionArgs& args, const SeasonPassFinalRowModel_Season1& model) {
    auto row = Control::Create<SeasonPass_Reward_Row_Final_Season1>(args.Control);
    CreateBackground(row, args.Material);
    // Hung from the row's bottom edge with a negative offset, so it reaches below the row itself.
    Image::Create({.Control = {.Parent = row, .Layout = BottomCenter().Offset(0, -304), .Name = "season2"},
                   .Material = args.Material,
                   .Sprite = Atlas.FinalRow_S2()});

    if (model.IsSeasonComplete) {
        row->Create_Labels();
        row->Create_Button(args);
        // The logo sits 125 lower here than in an unfinished season, which leaves the upper part
        // to the texts and the button.
        row->Create_Logo(args.Material, {11, -226});
    } else {
        row->Create_Logo(args.Material, {0, -101});
    }
    return row;
}

void SeasonPass_Reward_Row_Final_Season1::Create_Labels() {
    Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -23).Width(360), .Name = "title"},
                   .Text = Texts().Get("screens.seasonPass.seasonPromo.title"),
                   .QdStyle = VtxLabelStyles::DisplayXXSItalic(),
                   .CharacterSpacing = 1,
                   .Color = VtxColors::TextYellow,
                   .Face = {1.3f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 2.7f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});

    // The subtitle's height is tuned by language, from -45.3 by default down to -48 for Japanese
    // and Korean.
    const float y = Select(-45.3f, {.es = -47, .jp = -48, .ko = -48, .tr = -46});
    Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, y).Width(360), .Name = "subtitle"},
                   .Text = Texts().Get("screens.seasonPass.seasonPromo.subtitle"),
                   .QdStyle = VtxLabelStyles::HeadingLItalic(),
                   .CharacterSpacing = -1.3f,
                   .Color = VtxColors::TextWhite,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 2.4f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
}

void SeasonPass_Reward_Row_Final_Season1::Create_Button(const SectionArgs& args) {
    // The pivot is in the middle, so the pulse scales the button around its centre and it doesn't
    // drift.
    const auto button = Button::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -90).Size(136, 58), .Name = "start"},
         .Material = args.Material,
         .Sprites = Atlas.Button_Start(),
         .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.start"),
                                               {.Layout = StretchMiddle().Rect(16, 1, 16, 40)})});
    button->Tapped().Add(this, {args.Presenter, &SeasonPassPresenter::StartSeason2Requested});
    // The loop never ends, so its promise is dropped and must not be awaited.
    KeepPulsing(button);
}

// The button is taken by value, which keeps it referenced in the coroutine for as long as the loop
// runs. The lambda can therefore make do with a plain pointer.
IPromise<> SeasonPass_Reward_Row_Final_Season1::KeepPulsing(Ref<Control> button) {
    // The pause is a tween of the row, since a wait would end when the row scrolls out of view.
    for (;;) {
        co_await Tween(0.15f, [button = button.Get()](float scale) { button->SetScaleF(scale); }, 1, 1.05f,
                       {.Looper = BackAndForth(4)});
        // An empty step that does nothing but let a second pass between two bouts of pulsing.
        co_await Tween(1, [] {});
    }
}

void SeasonPass_Reward_Row_Final_Season1::Create_Logo(const Ref<QdMaterial>& material, Engine::Vector2 offset) {
    const auto logo =
        Image::Create({.Control = {.Parent = this, .Layout = BottomCenter().Offset(offset.x, offset.y), .Name = "logo"},
                       .Material = material,
                       .Sprite = Atlas.SPreward_SeasonTwo_Title()});
    // The title is a child of the logo, so it follows whichever offset the logo was given. The
    // season number is fixed at 2, since this row leads only there.
    CreateSeasonTitle({.Parent = logo, .Layout = TopLeft().Offset(0, 3.8f), .Name = "title", .RotationZ = 5.7f, .ScaleF = 1.3f},
                      material, Atlas, 2);
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
