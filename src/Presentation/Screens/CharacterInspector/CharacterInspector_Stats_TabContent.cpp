/*
 * Builds one page of the inspector in stages and runs the callouts that explain its parts. Create
 * comes first, because its background step keeps the shared material that the later Build steps
 * draw with. Each control passed to TapToDescribe gets an entry in descriptions, and its position
 * there is the index by which taps, CalloutLabels and MakeCalloutAhead find it. A callout's panel
 * moves between two holders: its entry's Ahead while hidden, and callout while showing.
 * ShowCallout takes it from the entry or makes it, and HideCallout puts it back for the next tap.
 * Once DropCalloutsMadeAhead has begun, MakeCalloutAhead makes no more.
 */
#include "Presentation/Screens/CharacterInspector/CharacterInspector_Stats_TabContent.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Controls/Meters/PowerMeter.h"
#include "Presentation/Controls/Meters/RankMeter.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorPresenter.h"
#include "Presentation/Screens/CharacterInspector/Selector.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

namespace {

const auto& atlas = Atlases::CharacterInspector::Instance;

const Engine::PropertyId AnimateProp{"_Animate"};
const Engine::PropertyId ArrowsTexProp{"_ArrowsTex"};
constexpr float CalloutWidth = 140;

// The callout stands 4 above its target's top edge, since its bottom is the pivot, and grows to
// the right: with x = 22 it spans 22 to 162 from the target's left edge.
Layout CalloutToTheRight(float x) {
    return TopLeft().Pivot_BottomLeft().Offset(x, 4).Width(CalloutWidth);
}

// The same height, but with the right edge at x: 27 makes it span -113 to 27 from the target's
// left edge.
Layout CalloutToTheLeft(float x) {
    return TopLeft().Pivot_BottomRight().Offset(x, 4).Width(CalloutWidth);
}

} // namespace

Ref<CharacterInspector_Stats_TabContent> CharacterInspector_Stats_TabContent::Create(const CreateArgs& args,
                                                                                     const CharacterInspectorModel& model) {
    auto tab = Control::Create<CharacterInspector_Stats_TabContent>(args.Control);
    // Has to come before anything drawn with commonMat, which is null until this call keeps it.
    tab->CreateBackground(args, atlas.Content_Background_Stats(), -213);
    tab->Create_Character(model.CharacterId, model.SkinId);
    return tab;
}

void CharacterInspector_Stats_TabContent::BuildLower(const Ref<CharacterInspectorPresenter>& presenter,
                                                     const CharacterInspectorModel& model) {
    BuildStatMeters(model);
    // Before the button, which is made as a child of the footer. Without a visible upgrade,
    // upgradeButton stays null.
    BuildFooter(model);
    if (model.IsUpgradeVisible) {
        BuildUpgradeButton(presenter, model);
    }
}

void CharacterInspector_Stats_TabContent::BuildProfile(const Ref<CharacterInspectorPresenter>& presenter,
                                                       const CharacterInspectorModel& model) {
    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(186, -28).Size(160, 109), .Name = "bio"},
                   .Text = Texts().Get(model.CharacterBioT9NId()),
                   .QdStyle = VtxLabelStyles::ParagraphM(),
                   .Outline = {VtxColors::StrokeBlack_40, 3},
                   .VerticalAlignment = VerticalTextAlignment::Middle,
                   .WordWrapping = true});

    selector = Selector::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(218, -145), .Name = "selector"},
         .IsSelected = model.IsSelected,
         .Material = commonMat,
         .OnSelect = Bind(presenter, &CharacterInspectorPresenter::SelectCharacterRequested, model.CharacterId)});

    const auto rank = RankMeter::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(18, -178), .Name = "rank"},
                                         .Material = commonMat,
                                         .ShowMeter = true,
                                         .Sprites = &atlas},
                                        model.Rank);
    // With the steps in the order Create's comment gives, the rank is description 0, the pro shots
    // follow, and the five statistics come last: with four shots they are 5 to 9.
    TapToDescribe(rank, "meta.rank", "screens.characterInspector.rankDescription", CalloutToTheRight(22));
}

void CharacterInspector_Stats_TabContent::BuildProShots(const CharacterInspectorModel& model) {
    const auto area = ControlContainer::Create(
        {.Parent = this, .Layout = StretchTop().Rect(0, -220, 0, 106).Pivot_TopLeft(), .Name = "ProShots"});
    BuildProShotsTitle(area);

    for (const ProShotCardModel& shot : model.ProShots) {
        // Taken before the card is added, so it counts from 0 and the cards stand 68 apart, at 85,
        // 153, 221 and so on. It also keeps proShotCards in step with model.ProShots, which Open
        // relies on.
        const auto index = proShotCards.size();
        const auto card = ProShotCard::Create({.Control = {.Parent = area,
                                                           .Layout = TopLeft().Offset(85 + 68 * static_cast<float>(index), -12),
                                                           .Name = Format("card{0}", index)},
                                               .MakeInteractable = true,
                                               .Material = commonMat,
                                               .Sprites = &atlas},
                                              shot);

        // From the third card on, the callout opens to the left: for the card at 221 it covers 108
        // to 248 of the area, where the other side would take it from 236 to 376.
        TapToDescribe(card, shot.NameT9nId, shot.DescriptionT9nId, index < 2 ? CalloutToTheRight(15) : CalloutToTheLeft(27));
        proShotCards.push_back(card);
    }
}

void CharacterInspector_Stats_TabContent::BuildProShotsTitle(const Ref<Control>& area) {
    // One translated text gives both labels, as each line has a style, spacing and outline of its
    // own. A translation therefore needs its line break where the style should change.
    const auto [line1, line2] = Texts().Get("screens.characterInspector.proShots").SplitToTwoLines();

    Image::Create({.Control = {.Parent = area, .Layout = TopLeft().Pivot_BottomLeft().Offset(6, -103), .Name = "glow"},
                   .Material = commonMat,
                   .Sprite = atlas.Content_ProShot_Glow()});
    Label::Create({.Control = {.Parent = area, .Layout = TopLeft().Offset(9, -32).Width(65), .Name = "pro"},
                   .Text = line1,
                   .QdStyle = VtxLabelStyles::DisplayXS(),
                   .Color = VtxColors::TextYellow,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 3},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
    Label::Create({.Control = {.Parent = area, .Layout = TopLeft().Offset(9, -46).Width(65), .Name = "shots"},
                   .Text = line2,
                   .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                   .CharacterSpacing = -1.1f,
                   .Face = {1.27f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 4},
                   .VerticalAlignment = VerticalTextAlignment::Capline});
}

void CharacterInspector_Stats_TabContent::BuildStatMeters(const CharacterInspectorModel& model) {
    const auto area = ControlContainer::Create(
        {.Parent = this, .Layout = StretchTop().Rect(0, -330, 0, 157).Pivot_TopLeft(), .Name = "StatMeters"});
    // Registers each meter for its callout and keeps it for Open, so a statistic added through
    // here gets both. The order of the calls below is the order of the descriptions.
    const auto add = [&](const StatMeterModel& stat, float x, float y) {
        const auto meter =
            StatMeter::Create({.Control = {.Parent = area, .Layout = TopLeft().Offset(x, y)}, .Material = commonMat}, stat);
        TapToDescribe(meter, stat.NameT9NId, stat.DescriptionT9NId, CalloutToTheRight(15));
        statMeters.push_back(meter);
    };

    add(model.Stat_Topspin, 21, -9);
    add(model.Stat_Backspin, 21, -55);
    add(model.Stat_SmashPower, 21, -101);
    // The left column steps down by 46; the right one starts half a step, 23, lower, so its two
    // meters stand level with the gaps between the three.
    add(model.Stat_Tactics, 189, -32);
    add(model.Stat_Stamina, 189, -78);
}

void CharacterInspector_Stats_TabContent::BuildFooter(const CharacterInspectorModel& model) {
    const auto corners = UvBuilder::Quad();
    // A material of the footer's own, because the arrows and the animation flag set on it would
    // otherwise reach everything drawn with commonMat. It borrows that one's main texture, as the
    // footer's sprite comes from the same atlas.
    const auto material = QdMaterial::Create(this, ShaderStore::Custom_CharacterInspector_Footer(), commonMat->MainTexture());
    material->SetTexture(ArrowsTexProp, TextureLibrary().CharacterInspector_Footer_Arrows());
    material->SetFloat(AnimateProp, model.IsUpgradeAvailable ? 1 : 0);

    // Kept in a field, since the power meter and the upgrade button are placed relative to it.
    footer = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(0, -FooterTop), .Name = "footer"},
                            .Material = material,
                            .Sprite = atlas.Footer_Background(),
                            .UVs1 = {corners.begin(), corners.end()}});
    PowerMeter::Create(
        {.Control = {.Parent = footer, .Layout = TopLeft().Offset(-12, -12)}, .Material = commonMat, .Sprites = &atlas},
        model.Power);
}

// Needs the footer to exist. Availability is read once, here, and picks the sprites, the text
// colour and the coins together; a later change in the model does not reach a button already made.
void CharacterInspector_Stats_TabContent::BuildUpgradeButton(const Ref<CharacterInspectorPresenter>& presenter,
                                                             const CharacterInspectorModel& model) {
    const bool isAvailable = model.IsUpgradeAvailable;

    // Placed by its centre: 136 by 52 around (282, -50) covers 214 to 350 across and -24 to -76
    // down the footer.
    upgradeButton = Image3Patch::Create(
        {.Control = {.Parent = footer, .Layout = TopLeft().Pivot_MiddleCenter().Offset(282, -50).Size(136, 52), .Name = "button"},
         .Interactable = true,
         .Material = commonMat,
         .Sprites = isAvailable ? atlas.Button_Enabled() : atlas.Button_Disabled()});
    Label::Create({.Control = {.Parent = upgradeButton, .Layout = TopLeft().Offset(8, -5).Width(117), .Name = "text"},
                   .Text = Texts().Get("general.actions.upgrade"),
                   .QdStyle = VtxLabelStyles::DisplayXXS(),
                   .Color = isAvailable ? VtxColors::TextWhite : VtxColors::BlueWhite,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack_80, 3},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
    Label::Create({.Control = {.Parent = upgradeButton, .Layout = BottomRight().Offset(-34, 4).Width(58), .Name = "price"},
                   .Text = Format("{0:N0}", model.UpgradeCost),
                   .QdStyle = VtxLabelStyles::HeadingXXL(),
                   .CharacterSpacing = -2,
                   .Color = VtxColors::TextBlack,
                   .HorizontalAlignment = HorizontalTextAlignment::Right,
                   .VerticalAlignment = VerticalTextAlignment::Middle});
    Image::Create({.Control = {.Parent = upgradeButton, .Layout = BottomRight().Offset(-12, 2), .Name = "coins"},
                   .Material = commonMat,
                   .Sprite = isAvailable ? atlas.Upgrade_Coins_On() : atlas.Upgrade_Coins_Off()});

    // An upgrade that can't be had yet still shows its price, but gets neither the scaling nor the
    // request to the presenter.
    if (isAvailable) {
        ScaleOnTap(upgradeButton, {.Scale = 1.05f});
        upgradeButton->Tapped().Add(this,
                                    Bind(presenter, &CharacterInspectorPresenter::UpgradeCharacterRequested, model.CharacterId));
    }
}

// The bounce isn't awaited, so the meters and cards start at once while the character waits half a
// second.
void CharacterInspector_Stats_TabContent::Open(const CharacterInspectorModel& model) {
    BounceCharacter(0.5f);

    for (const auto& meter : statMeters) {
        meter->AnimateUpgrade();
    }
    for (std::size_t i = 0; i < proShotCards.size(); ++i) {
        // Cards are matched to the model by position, so this model must list the same shots in
        // the same order as the one given to BuildProShots, and no fewer.
        if (model.ProShots[i].WillUnlockOnUpgrade) {
            proShotCards[i]->Jiggle();
        }
    }
}

// Adds the entry and makes the target's tap a toggle: with a callout showing, the tap hides it,
// whichever target it belongs to; otherwise it shows this one's.
void CharacterInspector_Stats_TabContent::TapToDescribe(const Ref<Control>& target, const std::string& titleT9NId,
                                                        const std::string& textT9NId, const Layout& callOutLayout) {
    // The handler keeps this index and not a reference, because a later push_back may move the
    // entries in memory.
    const std::size_t index = descriptions.size();
    descriptions.push_back({.Target = target, .TitleT9NId = titleT9NId, .TextT9NId = textT9NId, .CalloutLayout = callOutLayout});
    target->Tapped().Add(this, [this, index] {
        if (callout) {
            HideCallout();
        } else {
            ShowCallout(index);
        }
    });
}

// Goes through the same CalloutArgs as the panel itself, so the texts shaped ahead are those the
// tap will show. An index not below CalloutCount throws.
std::vector<Label::CreateArgs> CharacterInspector_Stats_TabContent::CalloutLabels(std::size_t index) const {
    const Description& description = descriptions.at(index);
    return InfoPanel::Labels(CalloutArgs(description.TitleT9NId, description.TextT9NId));
}

// Everything about a callout but its place, which MakeCallout adds. Reads commonMat, so the
// background has to be made first.
InfoPanel::CreateArgs CharacterInspector_Stats_TabContent::CalloutArgs(const std::string& titleT9NId,
                                                                       const std::string& textT9NId) const {
    return {.MaxHeight = 120,
            .MinHeight = 50,
            .Sprites = &atlas,
            .Text = Texts().Get(textT9NId),
            .Texture = commonMat->MainTexture(),
            .Title = Texts().Get(titleT9NId)};
}

Ref<InfoPanel> CharacterInspector_Stats_TabContent::MakeCalloutAhead(std::size_t index) {
    Description& description = descriptions.at(index);
    // calloutIndex means something only while callout is set. With entry 3 showing, asking for 3
    // gives null and asking for 4 makes a panel; with none showing, the index left over blocks
    // nothing.
    if (isLeaving || description.Ahead || (callout && calloutIndex == index)) {
        return nullptr;
    }
    description.Ahead = MakeCallout(description);
    return description.Ahead;
}

IPromise<> CharacterInspector_Stats_TabContent::DropCalloutsMadeAhead() {
    // Set before the first wait, so that no panel is made ahead during the frames that follow.
    isLeaving = true;
    // One a frame, from the second after this one, which makes the next screen's model: all in this frame came to a third of
    // the tap's.
    co_await WaitForNextFrame();
    // The loop holds its place in descriptions across frames, so no TapToDescribe may run
    // meanwhile. Entries without a panel cost no frame: with three panels among ten entries, the
    // last goes in the fourth frame after the call.
    for (Description& description : descriptions) {
        if (description.Ahead) {
            co_await WaitForNextFrame();
            std::exchange(description.Ahead, nullptr)->Dispose();
        }
    }
}

Ref<InfoPanel> CharacterInspector_Stats_TabContent::MakeCallout(const Description& description) const {
    InfoPanel::CreateArgs args = CalloutArgs(description.TitleT9NId, description.TextT9NId);
    // As the target's child, the panel is placed from the target and goes with it when ShowCallout
    // surfaces it. It starts disabled, to stay unseen until then.
    args.Control = {.Parent = description.Target, .Enabled = false, .Layout = description.CalloutLayout, .Name = "infoPanel"};
    return InfoPanel::Create(args);
}

void CharacterInspector_Stats_TabContent::ShowCallout(std::size_t index) {
    Description& description = descriptions.at(index);
    calloutLayer = SimpleModalLayer::Create({.Parent = TryGetView()->Parent(), .Enabled = false});
    // A tap on the layer closes the callout too, not just one on the target.
    calloutLayer->Tapped().Add(calloutLayer, {this, &CharacterInspector_Stats_TabContent::HideCallout});
    calloutLayer->AnimateIn(0.1f, 0.7f);
    // Lifts the target, and with it the callout, onto the layer. The restorer is kept for
    // HideCallout to undo this.
    calloutTargetRestorer = description.Target->Surface(calloutLayer->Owner());

    calloutIndex = index;
    // Emptying the entry leaves the panel with one holder. Without one made ahead, it is made
    // within this tap.
    callout = description.Ahead ? std::exchange(description.Ahead, nullptr) : MakeCallout(description);
    callout->Enable();
    callout->AnimateIn(0.1f);
}

IPromise<> CharacterInspector_Stats_TabContent::HideCallout() {
    callout->AnimateOut(0.2f);
    // Both fades last 0.2, so waiting for the layer's covers the panel's as well. Until then
    // callout stays set and IsShowingCallout stays true.
    co_await calloutLayer->AnimateOut(0.2f);

    // The target goes back to its place before the layer it was surfaced on is disposed of below.
    calloutTargetRestorer->RestoreSetting_OriginalSiblingIndex();
    // Kept, hidden, for the next tap on its target.
    callout->Disable();
    // calloutIndex still names the entry shown, as only ShowCallout changes it. Clearing callout
    // is what lets the next tap show one again.
    descriptions.at(calloutIndex).Ahead = std::exchange(callout, nullptr);
    std::exchange(calloutLayer, nullptr)->Dispose();
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
