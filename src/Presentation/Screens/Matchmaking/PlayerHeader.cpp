/*
 * Builds a player's name over a tinted band, then hangs the avatar and badges from the measured
 * left edge of that name. The label therefore has to be made before the other two can be placed.
 * `NameLabel` also serves callers who shape the name ahead, so a change to the name's look belongs
 * there and not in `Build`. `AnimateIn` works on the finished header and ends with the avatar and
 * badges shown.
 */
#include "Presentation/Screens/Matchmaking/PlayerHeader.h"

#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Controls/Badges/AvatarBadge.h"
#include "Presentation/Controls/Badges/BadgesHorizonalLayout.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxStrings.h"

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

namespace {

const auto& atlas = Atlases::Matchmaking::Instance;

constexpr Engine::Color P1Color = QdColor::FromHex("CF412F");
constexpr Engine::Color P2Color = QdColor::FromHex("777777");

} // namespace

Ref<PlayerHeader> PlayerHeader::Create(const CreateArgs& args, const MatchmakingModel::Player& model) {
    auto header = Control::Create<PlayerHeader>(args.Control);
    header->Build(args, model);
    return header;
}

Label::CreateArgs PlayerHeader::NameLabel(const std::string& name) {
    return {.Text = VtxStrings::ColorDelineate(name, VtxColors::TextYellow, ""),
            .QdStyle = VtxLabelStyles::DisplayMItalic(),
            .AutoSizing = true,
            .CharacterSpacing = 2,
            .Face = {2},
            .FontSizeMin = 16, // small enough for the longest name a player can type
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .MaxWidth = 306,
            .Outline = {VtxColors::StrokeBlack, 3},
            .Style = FontStyleFlags::UpperCase};
}

void PlayerHeader::Build(const CreateArgs& args, const MatchmakingModel::Player& model) {
    SetSizeDelta(atlas.Name_Halftone().Size());
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().Common_HalftoneIn());

    // Player 1 gets the red band; any other number gets the grey one.
    halftone = Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Offset(0, 15), .Name = Format("header{0}", args.PlayerNum)},
         .Material = CreateSilhouetteMaterial(this, args.Material->MainTexture(), args.PlayerNum == 1 ? P1Color : P2Color),
         .Sprite = atlas.Name_Halftone()});

    Label::CreateArgs name = NameLabel(model.Name);
    name.Control = {.Parent = this, .Layout = TopCenter().Offset(0, 17), .Name = "name"};
    nameLabel = Label::Create(name);

    // The name is centred, so its left edge lies half its width left of the middle. A name 200
    // wide gives -100, which puts the avatar at -116 and the badges at -69.
    const float nameLeft = -nameLabel->Width() / 2;
    avatarBadge =
        AvatarBadge::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopLeft().Offset(nameLeft - 16, -25)},
                             .Material = args.Material,
                             .Sprites = &atlas},
                            model.AvatarId);
    badges = BadgesHorizonalLayout::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_BottomLeft().Offset(nameLeft + 31, -62.5f), .Name = "Badges"},
         .Material = args.Material,
         .Sprites = &atlas},
        model.Badges);
}

IPromise<> PlayerHeader::AnimateIn(float delay) {
    // These two stand at the name's resting place and don't slide with it, so they stay hidden
    // until it arrives.
    avatarBadge->Disable();
    badges->Disable();
    sfxAnimateIn->Play();

    MoveOffScreenLeft(halftone);
    nameLabel->SetAnchoredPosX(halftone->AnchoredPosX());
    // Not awaited, so both moves run together. With a delay of 0.5 the band lands at 0.8 seconds
    // and the name at 1.15, so waiting for the name covers both.
    halftone->MoveTo(0.3f, {.x = 0}, {.Delay = delay, .Easing = Ease::OutQuad});
    co_await nameLabel->MoveTo(0.3f, {.x = 0}, {.Delay = delay * 1.7f, .Easing = Ease::OutQuad});

    avatarBadge->Enable();
    badges->Enable();
}

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
