/*
 * Builds a small card for one shot from its model and lets the owner fade or rock it. `Create`
 * settles the shared material first, then the face, then at most one tag: the lock or the coming
 * mega level. The face lives in `cardContainer` while the tags hang on the card itself, which
 * decides what `Jiggle` moves. Pictures draw with `commonMat`, so `SetAlpha` can fade them through
 * that one material.
 */
#include "Presentation/Controls/Cards/ProShotCard.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

namespace {

// For the icon and the name of a shot that is not possible; the card's two halves turn to their BW
// sprites instead.
constexpr float ImpossibleAlpha = 0.55f;

void CreateCaption(const Ref<Control>& parent, const char* name, const Layout& layout, std::string_view textId) {
    Label::Create({.Control = {.Parent = parent, .Layout = layout, .Name = name},
                   .Text = Control::Texts().Get(textId),
                   .QdStyle = VtxLabelStyles::HeadingXXS(),
                   .Color = VtxColors::TextYellow,
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
}

void CreatePowerLevel(const Ref<Control>& parent, const Layout& layout, int powerLevel) {
    Label::Create({.Control = {.Parent = parent, .Layout = layout, .Name = "power"},
                   .Text = Control::Texts().Format("meta.power_n", powerLevel),
                   .QdStyle = VtxLabelStyles::HeadingXSItalic()});
}

// Possibility is tested first, so an impossible shot has the same top whatever its style. Of the
// possible ones, `Attacking` gets yellow and every other style blue.
Sprite TopOf(const IProShotCardSprites& sprites, const ProShotCardModel& model) {
    if (!model.IsPossible) {
        return sprites.ProShot_Card_TopBW();
    }
    return model.ShotType.Style() == Game::ShotStyle::Attacking ? sprites.ProShot_Card_TopYellow()
                                                                : sprites.ProShot_Card_TopBlue();
}

} // namespace

Ref<ProShotCard> ProShotCard::Create(const CreateArgs& args, const ProShotCardModel& model) {
    ControlArgs control = args.Control;
    // Replaces any name the caller put in `args.Control`.
    control.Name = model.ShotType.ToString();
    auto card = Control::Create<ProShotCard>(control);
    card->SetSizeDelta({59, 73});
    // Must come before the `Create_` calls, whose pictures take `commonMat` as they are made. It
    // is null when the caller gave neither material nor texture, which is why later uses test it.
    card->commonMat = MaterialOrOwn(card, args.Material, args.Texture, "ProShotCard");
    if (args.MakeInteractable) {
        card->MakeInteractable();
    }

    card->Create_Common(*args.Sprites, model);
    // Locked goes before mega: a model with both flags shows only the lock and the level that
    // opens it. Each branch needs its own power level to be present in the model.
    if (model.IsLocked) {
        card->Create_Locked(*args.Sprites, model.StdPowerLevel.value());
    } else if (model.WillBeMega) {
        card->Create_Mega(*args.Sprites, model.MegaPowerLevel.value());
    }
    return card;
}

void ProShotCard::Create_Common(const IProShotCardSprites& sprites, const ProShotCardModel& model) {
    // Holds whatever is to rock with the card. `Create_Locked` adds to it, so it has to exist by
    // then.
    cardContainer = ControlContainer::Create({.Parent = this, .Layout = TopLeft().Size(55, 72), .Name = "card"});
    const auto top = CreatePicture(cardContainer, "top", {0, 0}, TopOf(sprites, model));
    CreatePicture(cardContainer, "bottom", {0, -36},
                  model.IsPossible ? sprites.ProShot_Card_LowerGold() : sprites.ProShot_Card_LowerBW());

    const auto icon = Image::Create({.Control = {.Parent = top, .Layout = MiddleCenter().Offset(0, -3), .Name = "icon"},
                                     .Material = commonMat,
                                     .Sprite = sprites.GetCardShotIcon(model.ShotType, model.IsMega)});
    // The icon gets a material of its own, on the same texture, so that its lower alpha leaves the
    // halves drawn with `commonMat` alone. Without `commonMat` there is no texture to take.
    if (!model.IsPossible && commonMat) {
        icon->SetMaterial(CreateFadableMaterial(this, commonMat->MainTexture()));
        icon->SetAlpha(ImpossibleAlpha);
    }

    nameLabel =
        Label::Create({.Control = {.Parent = cardContainer, .Layout = TopLeft().Offset(6.5f, -38).Size(41, 26), .Name = "name"},
                       .Text = Texts().Get(model.NameT9nId),
                       .QdStyle = VtxLabelStyles::TextS(),
                       .Alignment = TextAlignment::MiddleCenter,
                       .Alpha = model.IsPossible ? 1 : ImpossibleAlpha,
                       .LineSpacing = -10,
                       .Style = FontStyleFlags::UpperCase,
                       .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetY = -2, .Softness = 0.85f},
                       .WordWrapping = true});
}

// The chains and gradient go into `cardContainer` and swing with the face; caption, level and
// padlock go on the card and stay still.
void ProShotCard::Create_Locked(const IProShotCardSprites& sprites, int powerLevel) {
    CreatePicture(cardContainer, "chainLeft", {-5, 1}, sprites.ProShot_Card_Locked_Chain_Left());
    CreatePicture(cardContainer, "chainRight", {38, 0}, sprites.ProShot_Card_Locked_Chain_Right());
    CreatePicture(cardContainer, "gradient", {1, -36}, sprites.ProShot_Card_Locked_Gradient());
    // The tag hangs as low as the mega one, clear of a name on two lines.
    CreateCaption(this, "unlocksAt", TopLeft().Offset(11, -65).Width(48), "screens.characterInspector.unlocksAt");
    CreatePowerLevel(this, TopLeft().Offset(11, -68).Width(48), powerLevel);
    CreatePicture(this, "padlock", {-6, -54}, sprites.ProShot_Card_Locked_Padlock());
}

void ProShotCard::Create_Mega(const IProShotCardSprites& sprites, int powerLevel) {
    const auto mega = CreatePicture(this, "mega", {-9, -57}, sprites.ProShot_Card_Mega());
    // Offsets here count from the mega picture, itself at (-9, -57). The caption therefore lands
    // at (10, -65) on the card, level with the locked card's caption at (11, -65).
    CreateCaption(mega, "megaAt", TopLeft().Offset(19, -8).Width(43), "screens.characterInspector.megaAt");
    CreatePowerLevel(mega, TopLeft().Offset(15, -11.5f).Width(45), powerLevel);
}

Ref<Image> ProShotCard::CreatePicture(const Ref<Control>& parent, const char* name, Engine::Vector2 offset,
                                      const Sprite& sprite) {
    return Image::Create({.Control = {.Parent = parent, .Layout = TopLeft().Offset(offset), .Name = name},
                          .Material = commonMat,
                          .Sprite = sprite});
}

// The name is text and does not draw with `commonMat`, so it is faded separately. If the material
// came from the caller, everything else drawn with it fades too.
void ProShotCard::SetAlpha(float value) {
    alpha = value;
    if (commonMat) {
        commonMat->SetFloat(ShaderProps::Alpha, value);
    }
    nameLabel->SetAlpha(value);
}

IPromise<> ProShotCard::Jiggle() {
    // This first half swing is awaited so that the loop starts from 2.5 degrees. Turning by -5
    // from there reaches -2.5, which makes the rocking even about the upright.
    co_await cardContainer->RotateBy(0.15f, 2.5f, {.Pivot = Pivot::MiddleCenter});
    // Not awaited, because the loop goes on: the promise is done once the first tilt is, while the
    // card still rocks.
    cardContainer->RotateBy(0.3f, -5, {.Looper = BackAndForth()});
}

} // namespace Quandrel::Games::Vtx
