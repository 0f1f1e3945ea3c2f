/*
 * Builds one profile card with its name, label bar, level and two balances, plus a bullet beside
 * it and a warning below. A tap on the card or the bullet only raises the selected event. The look
 * changes when the owner calls Select or Deselect, which both end in SetSelected. Card and bullet
 * have different parents, so taps, scaling and touch input are set up for each of them.
 */
#include "Presentation/Screens/Account_Found/ProfilePanel.h"

#include "Presentation/Atlases/AccountFound.h"
#include "Presentation/Controls/Badges/LevelCircle.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxStrings.h"

namespace Quandrel::Games::Vtx::Screens::Account_Found {

namespace {

const auto& atlas = Atlases::AccountFound::Instance;

} // namespace

// Until the first Select or Deselect, the card shows the On sprites while its warning and touch
// input have not been set to match, so the owner has to call one of the two after creating it.
Ref<ProfilePanel> ProfilePanel::Create(const CreateArgs& args, const Account_FoundModel::Profile& model) {
    auto panel = Control::Create<ProfilePanel>(args.Control);
    panel->Build(args, model);
    return panel;
}

void ProfilePanel::Build(const CreateArgs& args, const Account_FoundModel::Profile& model) {
    background = Image9Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Size(285, 98), .Name = "background"},
                                      .Material = args.Material,
                                      .Sprites = atlas.Panel_On()});
    // Gives the panel the background's size, 285 by 98. The warning is a child of the panel
    // itself, so its bottom right anchor falls on the card's corner only because the two sizes
    // agree.
    SetSizeDelta(background->SizeDelta());

    Label::Create({.Control = {.Parent = background, .Layout = TopLeft().Offset(14, -8).Width(264), .Name = "name"},
                   .Text = VtxStrings::ColorDelineate(model.Name, VtxColors::TextYellow, ""),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .CharacterSpacing = -0.63f,
                   .Face = {1.5f},
                   .Outline = {VtxColors::StrokeBlack, 3.3f},
                   .Style = FontStyleFlags::UpperCase});
    CreateProfileBar(args);
    CreateProgress(args.Material, model);
    CreateBullet(args);
    confirmationLabel = Label::Create(
        {.Control = {.Parent = this, .Layout = BottomRight().Pivot_TopRight().Offset(-9, 3).Width(266), .Name = "confirmation"},
         .Text = Texts().Get("screens.accountFound.confirmation"),
         .QdStyle = VtxLabelStyles::HeadingLItalic(),
         .Color = VtxColors::RadicalRed,
         .HorizontalAlignment = HorizontalTextAlignment::Right});

    MakeInteractable();
    // CreateBullet has to run before this loop, which uses the bullet. A tap on either part scales
    // both: the card to 1.015 and the bullet to 1.05.
    for (const Ref<Control>& part : {Ref<Control>(this), Ref<Control>(bullet)}) {
        part->Tapped().Add(this, [this] { selected.Invoke(); });
        ScaleOnTap(part, {.Target = this, .Scale = 1.015f});
        ScaleOnTap(part, {.Target = bullet, .Scale = 1.05f});
    }
}

void ProfilePanel::CreateProfileBar(const CreateArgs& args) {
    const auto bar = Image3Patch::Create(
        {.Control = {.Parent = background, .Layout = TopRight().Offset(7, 24).Size(160, 44), .Name = "profileBar"},
         .Material = args.Material,
         .Sprites = args.ProfileBar_Sprite});
    const auto text = Label::Create({.Control = {.Parent = bar, .Layout = MiddleLeft().Offset(8, -1), .Name = "text"},
                                     .Text = args.ProfileBar_Text,
                                     .QdStyle = VtxLabelStyles::HeadingLItalic(),
                                     .MaxWidth = 200,
                                     .Style = FontStyleFlags::UpperCase});
    // Replaces the width of 160 given above, now that the text exists and can be measured.
    // Extents.x is half the text's width, so extents of 50 with an offset of 60 make a bar 160
    // wide.
    bar->SetWidth(text->TextBounds().Extents.x * 2 + args.ProfileBar_TextOffset);
}

void ProfilePanel::CreateProgress(const Ref<QdMaterial>& material, const Account_FoundModel::Profile& model) {
    LevelCircle::Create(
        {.Control = {.Parent = background, .Layout = TopLeft().Offset(11, -45)}, .Material = material, .Sprites = &atlas},
        model.Level);

    // Holds what both trays have in common; ForSoftCcy and ForHardCcy each derive their own
    // arguments from it.
    const CurrencyTray::CreateArgs tray{.Control = {.Parent = background}, .Material = material, .Sprites = &atlas};
    CurrencyTray::Create(tray.ForSoftCcy(), model.SoftCcyBalance)->SetAnchoredPos({-126, -45});
    CurrencyTray::Create(tray.ForHardCcy(), model.HardCcyBalance)->SetAnchoredPos({-15, -45});
}

// The bullet is laid out as a child of the background, so that its offset counts from the card's
// left edge, and only then handed to the panel's parent. That parent is used without a check, so
// args.Control must name one.
void ProfilePanel::CreateBullet(const CreateArgs& args) {
    bullet = Image::Create(
        {.Control = {.Parent = background, .Layout = MiddleLeft().Pivot_MiddleCenter().Offset(-25, 0), .Name = "bullet"},
         .Interactable = true,
         .Material = args.Material,
         .Sprite = atlas.Bullet_ON()});

    // Outside the panel, it stays in place while the panel swells.
    args.Control.Parent->AddChild(bullet->Owner(), true);
}

// A selected card takes no taps, so tapping it again does not raise the event. The bullet is no
// child of the panel and has to be switched along with it.
void ProfilePanel::SetSelected(bool isSelected) {
    for (const Ref<Control>& part : {Ref<Control>(this), Ref<Control>(bullet)}) {
        isSelected ? part->DisableTouchInput() : part->EnableTouchInput();
    }

    background->SetSprites(isSelected ? atlas.Panel_On() : atlas.Panel_Off());
    bullet->SetSprite(isSelected ? atlas.Bullet_ON() : atlas.Bullet_OFF());
    confirmationLabel->SetEnabled(!isSelected);
}

} // namespace Quandrel::Games::Vtx::Screens::Account_Found
