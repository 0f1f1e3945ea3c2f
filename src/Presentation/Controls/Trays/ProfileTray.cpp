/*
 * Builds a tray from an avatar badge, a name label on a sliding plate and a pulsing notification
 * image, using a model that the tray keeps. The name drives the width: each time the label is
 * built, the plate is moved and the tray resized to match. The avatar calls are passed on to the
 * badge. A new name is written to the model, while a new avatar is only shown, which is what lets
 * the tray go back to the avatar it began with.
 */
#include "Presentation/Controls/Trays/ProfileTray.h"

#include "Presentation/Atlases/Interfaces/IProfileTraySprites.h"
#include "Presentation/Controls/Badges/AvatarBadge.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxStrings.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

Ref<ProfileTray> ProfileTray::Create(const CreateArgs& args, ProfileTrayModel model) {
    auto tray = Control::Create<ProfileTray>(args.Control);
    // `Build` reads these fields and not the arguments, and `BuildName` reads them again whenever
    // the name changes, so they are set first and kept.
    tray->material = args.Material;
    tray->sprites = args.Sprites;
    tray->showPencil = args.ShowPencil;
    tray->model = std::move(model);
    tray->Build();
    return tray;
}

void ProfileTray::Build() {
    // The width holds only until `BuildName` fits it to the name; the height stays.
    SetSizeDelta({161, 37});

    baseImage = Image::Create({.Control = {.Parent = this, .Layout = MiddleLeft(), .Name = "base"},
                               .Material = material,
                               .Sprite = sprites->ProfileTray_Base()});

    avatarBadge = AvatarBadge::Create({.Control = {.Parent = this, .Layout = MiddleLeft().Pivot_MiddleCenter().Offset(25.5f, 0)},
                                       .Interactable = true,
                                       .Material = material,
                                       .Sprites = sprites},
                                      model.AvatarId);
    ScaleOnTap(avatarBadge, {.Scale = 1.06f});

    BuildName();

    notification = Image::Create({.Control = {.Parent = this,
                                              .Enabled = model.RequiresAttention,
                                              .Layout = TopRight().Pivot_MiddleCenter().Offset(-5, -8),
                                              .Name = "notification",
                                              .ScaleF = 0.66f},
                                  .Material = material,
                                  .Sprite = sprites->Badge_Important()});
    notification->ScaleTo(0.5f, 0.55f, {.Looper = BackAndForth()});

    MakeInteractable();
    SwellOnTap(this);
}

void ProfileTray::BuildName() {
    nameLabel = Label::Create({.Control = {.Parent = this, .Layout = MiddleLeft().Offset(51, 0), .Name = "name"},
                               .Text = VtxStrings::ColorDelineate(model.Name, VtxColors::TextYellow, ""),
                               .QdStyle = VtxLabelStyles::TextXSItalic(),
                               .AutoSizing = true,
                               .CharacterSpacing = -2.3f,
                               .Face = {1},
                               .FontSizeMin = 6, // small enough for the longest name a player can type
                               .MaxWidth = 130,
                               .Outline = {VtxColors::StrokeDkRed, 4},
                               .Style = FontStyleFlags::UpperCase});

    // A child of the label, so it sits at the end of the name and has to be made again with each
    // new label.
    if (showPencil) {
        Image::Create(
            {.Control = {.Parent = nameLabel, .Layout = TopRight().Pivot_MiddleCenter().Offset(-1.5f, -19), .Name = "pencil"},
             .Material = material,
             .Sprite = sprites->ProfileTray_Edit()});
    }

    AdjustBaseImageWidthToFitName();
}

// The plate keeps its size, and slides out to the left for a short name.
void ProfileTray::AdjustBaseImageWidthToFitName() {
    // With the label at 51 and 60 wide, the right edge is 51 + 60 + 15 = 126, so a plate 150 wide
    // would move to -24. The cap at 0 keeps the plate from leaving the left edge when the name
    // reaches further than the plate does.
    const float right = nameLabel->AnchoredPosX() + nameLabel->Width() + 15;
    baseImage->SetAnchoredPosX(std::min(right - baseImage->Width(), 0.0f));
    SetWidth(right);
}

IEvent<TapEventData>& ProfileTray::AvatarTapped() {
    return avatarBadge->Tapped();
}

void ProfileTray::RequiresAttention() {
    notification->Enable();
}

void ProfileTray::ClearNotification() {
    notification->Disable();
}

void ProfileTray::UpdateName(std::string newName) {
    model.Name = std::move(newName);
    // The old label goes first, as `BuildName` makes a whole new one and then fits the plate and
    // the tray to it.
    nameLabel->Dispose();
    BuildName();
}

void ProfileTray::UpdateAvatar(AvatarId avatarId) {
    avatarBadge->UpdateAvatar(avatarId);
}

void ProfileTray::RestoreAvatar() {
    UpdateAvatar(model.AvatarId);
}

IPromise<> ProfileTray::PulseAvatar(float delay) {
    return avatarBadge->PulseAvatar(delay);
}

Engine::Vector2 ProfileTray::GetAvatarPosInSpaceOf(const Engine::Transform& target) const {
    return avatarBadge->GetPositionInSpaceOf(target);
}

Ref<HierarchyRestorer> ProfileTray::SurfaceAvatar(Engine::SceneObject& newParent) {
    return avatarBadge->Surface(newParent);
}

} // namespace Quandrel::Games::Vtx
