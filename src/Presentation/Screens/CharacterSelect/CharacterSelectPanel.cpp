/*
 * Builds one card of the roster and runs its movements. `Create` first lays out the art that both
 * kinds of card share, then adds either the lock or the parts of an owned character. Parts that a
 * card lacks stay null, and the methods called later allow for that. `BuildArt` has to come first,
 * as it sets the material and the container that the other builders use. Touches tilt the card
 * through tweens, each new tilt replacing the one before.
 */
#include "Presentation/Screens/CharacterSelect/CharacterSelectPanel.h"

#include "Presentation/Atlases/CharacterSelect.h"
#include "Presentation/Controls/Backgrounds/RarityHexagons.h"
#include "Presentation/Controls/Badges/NotificationBadge.h"
#include "Presentation/Controls/Meters/PowerMeter.h"
#include "Presentation/Controls/Meters/RankMeter.h"
#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

namespace {

const auto& atlas = Atlases::CharacterSelect::Instance;

// Every figure is centred on the same canvas, so one place suits them all.
constexpr Engine::Vector2 FigureOffset{-3, 20};

// Does nothing for a part that the card was built without. Thanks to this, `Select` or
// `ClearNewBadge` can be called on a card without first asking whether it is locked or has a
// badge.
void Show(const Ref<Control>& part, bool isShown) {
    if (part) {
        part->SetEnabled(isShown);
    }
}

} // namespace

Ref<CharacterSelectPanel> CharacterSelectPanel::Create(const CreateArgs& args, const CharacterSelectPanelModel& model) {
    auto panel = Control::Create<CharacterSelectPanel>(args.Control);
    panel->BuildArt(args, model);

    if (model.IsLocked) {
        panel->BuildLock(model.LevelAvailable);
    } else {
        panel->BuildOwned(model);
    }
    return panel;
}

void CharacterSelectPanel::BuildArt(const CreateArgs& args, const CharacterSelectPanelModel& model) {
    const Engine::Vector2 size = atlas.Character_Base().Size();
    // Kept for the builders that run after this one, which don't receive `args`.
    material = args.Material;
    SetSizeDelta(size);
    // Holds the art as one group. The lasso, rank, badges and lock are children of the panel
    // instead, so they are placed beside this group and not inside it.
    cardContainer = ControlContainer::Create({.Parent = this, .Layout = TopLeft().Size(size.x, size.y), .Name = "card"});

    // Locked and owned cards share the same sprites here; it is the material that makes a locked
    // one look different.
    Image::Create({.Control = {.Parent = cardContainer, .Layout = TopLeft(), .Name = "base"},
                   .Material = model.IsLocked ? args.LockedBaseMat : material,
                   .Sprite = atlas.Character_Base()});
    Image::Create({.Control = {.Parent = cardContainer,
                               .Layout = TopLeft().Pivot_MiddleCenter().Offset(65.5f, -47),
                               .Name = "background",
                               .ScaleF = 10.0f / 9},
                   .Material = model.IsLocked ? args.LockedBackgroundMat : material,
                   .Sprite = atlas.GetBackground(model.CharacterId)});
    if (!model.IsLocked) {
        RarityHexagons::Create({.Parent = cardContainer, .Layout = TopLeft().Offset(4, -90), .Name = "panel"},
                               material->MainTexture(), atlas.Panel_Hexagons(), model.CharacterRarity);
    }

    figure = Image::Create({.Control = {.Parent = cardContainer, .Layout = TopLeft().Offset(FigureOffset), .Name = "character"},
                            .Material = model.IsLocked ? args.LockedCharMat : material,
                            .Sprite = atlas.GetCharacter(model.CharacterId)});
    // Copied because the model isn't kept, and `StartMoving` needs it later. It is false for a
    // locked character, whose figure therefore stays still.
    isUpgradable = model.IsUpgradable;
}

// The figure and the meter go by `isUpgradable`, but the badge goes by its own presence, which
// follows a notification. Either can therefore move without the other.
void CharacterSelectPanel::StartMoving() {
    if (isUpgradable) {
        figure->AttractAttentionContinuously(0.15f, 1.03f, 2, Pivot::BottomLeft);
        if (powerMeter) {
            powerMeter->PulseMeter();
        }
    }
    if (badgeUpgrade) {
        badgeUpgrade->AttractAttentionContinuously(0.15f, 1.07f, 2);
    }
}

// The model must have both power and rank, as `value()` throws on an empty optional.
// `CharacterSelectModelBuilder` fills in both for an owned character.
void CharacterSelectPanel::BuildOwned(const CharacterSelectPanelModel& model) {
    // Made for every owned card, selected or not, so that `Select` and `Deselect` only have to
    // switch it. Sibling index 0 puts it before `cardContainer`, and so behind the card, although
    // it is made later.
    lasso = Image::Create({.Control = {.Parent = this,
                                       .Enabled = model.IsSelected,
                                       .Layout = MiddleCenter().Offset(-5.7f, 3.8f),
                                       .Name = "lasso",
                                       .RotationZ = 3.861f,
                                       .ScaleF = 1.1405556f,
                                       .SiblingIndex = 0},
                           .Material = material,
                           .Sprite = atlas.Lasso()});

    powerMeter = PowerMeter::Create({.Control = {.Parent = cardContainer, .Layout = TopLeft().Offset(-14, -65), .ScaleF = 0.69f},
                                     .Material = material,
                                     .Sprites = &atlas},
                                    model.Power.value());

    Label::Create({.Control = {.Parent = cardContainer, .Layout = TopLeft().Offset(11, -105).Width(103), .Name = "name"},
                   .Text = Texts().Get(T::meta_characters_names(model.CharacterId)),
                   .QdStyle = VtxLabelStyles::HeadingXL(),
                   .Face = {1},
                   .Outline = {VtxColors::StrokeDkGrey, 4}});
    Label::Create({.Control = {.Parent = cardContainer, .Layout = TopLeft().Offset(11, -122).Width(100), .Name = "type"},
                   .Text = Texts().Get(model.CharTypeT9nId()),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .Face = {1},
                   .Outline = {VtxColors::StrokeDkGrey, 4}});

    BuildRank(model.Rank.value());
    if (model.DisplayNewBadge) {
        BuildNewBadge();
    }
    if (model.DisplayUpgradeBadge) {
        BuildUpgradeBadge();
    }

    // Rotation and scale work around the pivot. With the pivot in the middle, the card tilts in
    // place instead of swinging around a corner.
    UpdatePivot(Pivot::MiddleCenter);
    MakeInteractable(true);
}

void CharacterSelectPanel::BuildRank(const RankModel& rank) {
    const auto meter = RankMeter::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(115.5f, -107), .Name = "rank"},
                                          .Material = material,
                                          .Sprites = &atlas},
                                         rank);
    meter->SetScaleF(0.69f);

    // Index 0 puts the shadow behind the parts that the meter has already made. As a child of the
    // meter, it also takes on the meter's scale of 0.69.
    Image::Create(
        {.Control = {.Parent = meter, .Layout = BottomLeft().Offset(4.014f, 7.826f), .Name = "shadow", .SiblingIndex = 0},
         .Material = material,
         .Sprite = atlas.Shadow_Shield()});
}

void CharacterSelectPanel::BuildNewBadge() {
    badgeNew =
        Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(83, -50).Size(62, 31), .Name = "badgeNew"},
                             .Material = material,
                             .Sprites = atlas.NewRibbon()});

    // A child of the ribbon, so `ClearNewBadge` hides the word along with it.
    Label::Create({.Control = {.Parent = badgeNew, .Layout = MiddleCenter().Offset(4, 3).Width(44), .Name = "new"},
                   .Text = Texts().Get("meta.new!"),
                   .QdStyle = VtxLabelStyles::HeadingXL(),
                   .FontSizeMin = 8,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetY = -0.5f},
                   .VerticalAlignment = VerticalTextAlignment::Middle});
}

void CharacterSelectPanel::BuildUpgradeBadge() {
    badgeUpgrade = NotificationBadge::Create(
        {.Control = {.Parent = this, .Layout = TopRight().Pivot_MiddleCenter().Offset(-8.6f, -5), .Name = "badgeUpgrade"},
         .Count = 1,
         .Material = material,
         .Sprite = atlas.Badge_Update()});

    // Belongs to the badge, so that it moves with it in `StartMoving` and disappears with it in
    // `ClearUpdateBadge`.
    Image::Create(
        {.Control = {.Parent = badgeUpgrade, .Layout = BottomLeft().Offset(-0.6f, -1.7f), .Name = "shadow", .SiblingIndex = 0},
         .Material = material,
         .Sprite = atlas.Shadow_Badge()});
}

// Uses the ordinary material, not the locked ones, so the lock doesn't take on the look of the art
// beneath it. Both labels have their top right corner at x 123, which lines up their right edges
// however long the translated text is.
void CharacterSelectPanel::BuildLock(int levelAvailable) {
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(-7, 4), .Name = "locked"},
                   .Material = material,
                   .Sprite = atlas.Locked()});
    Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopRight().Offset(123, -82).Width(74), .Name = "unlocksAt"},
         .Text = Texts().Get("screens.characterSelect.unlocksAt"),
         .QdStyle = VtxLabelStyles::HeadingL(),
         .Color = VtxColors::TextYellow,
         .HorizontalAlignment = HorizontalTextAlignment::Right});
    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopRight().Offset(123, -92).Width(74), .Name = "level"},
                   .Text = Texts().Format("meta.level_n", levelAvailable),
                   .QdStyle = VtxLabelStyles::HeadingXL(),
                   .HorizontalAlignment = HorizontalTextAlignment::Right});
}

void CharacterSelectPanel::Select() {
    Show(lasso, true);
}

void CharacterSelectPanel::Deselect() {
    Show(lasso, false);
}

void CharacterSelectPanel::ClearNewBadge() {
    Show(badgeNew, false);
}

void CharacterSelectPanel::ClearUpdateBadge() {
    Show(badgeUpgrade, false);
}

// The tweens have to go before the card is set straight, since one still running would overwrite
// the angle and scale set here.
void CharacterSelectPanel::StopAttractingAttention() {
    Control::StopAttractingAttention();
    DestroyAllTweens();
    SetLocalRotEulerZ(0);
    SetScaleF(1);
}

void CharacterSelectPanel::OnTouchStarted(TapEventData data) {
    // The delay keeps the card still under a quick tap, or the start of a scroll.
    Tilt(4, 1.06f, 0.1f);
    Control::OnTouchStarted(std::move(data));
}

// Without a delay, unlike the press, so the card starts to settle as soon as the finger lifts.
void CharacterSelectPanel::OnTouchReleased(TapEventData data) {
    Tilt(0, 1, 0);
    Control::OnTouchReleased(std::move(data));
}

// Dropping the old tweens first lets a release cancel a press that is still waiting. A tap shorter
// than the delay of 0.1 thus never tilts the card, as the pending turn to 4 degrees is gone before
// it starts.
void CharacterSelectPanel::Tilt(float degrees, float scale, float delay) {
    DestroyAllTweens();
    RotateTo(0.1f, degrees, {.Delay = delay});
    ScaleTo(0.1f, scale, {.Delay = delay});
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
