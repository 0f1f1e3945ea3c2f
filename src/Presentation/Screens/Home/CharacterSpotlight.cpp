/*
 * Shows one character as a full-body figure over a divider, with name, type and rank. Create
 * stores the id and the height limit before it builds, since the figure's texture, size and offset
 * depend on them. Later changes swap the texture and texts in place through UpdateCharacter or
 * UpdateCharacterSkin instead of building new controls. Touches and BumpCharacter animate the
 * figure's scale alone.
 */
#include "Presentation/Screens/Home/CharacterSpotlight.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Meters/RankMeter.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/T.h"

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

/// Each figure stands where its pose balances over the divider.
Engine::Vector2 FigureOffset(CharacterId figure, SkinId skinId) {
    switch (figure) {
    case CharacterId::Jatt: return {-1, 23};
    case CharacterId::Rune: return {11, 21};
    case CharacterId::Romy: return {-11, 21};
    case CharacterId::Cho: return {2, 28};
    // The one figure here whose skin matters: the Anniversary skin stands 24.5 further left than
    // the others.
    case CharacterId::Kosmo: return skinId == SkinId::Anniversary ? Engine::Vector2(-13.5f, 28) : Engine::Vector2(11, 28);
    // A character without a case of its own stands here.
    default: return {11, 28};
    }
}

} // namespace

Ref<CharacterSpotlight> CharacterSpotlight::Create(const CreateArgs& args, const CharacterSpotlightModel& model) {
    auto spotlight = Prepare<CharacterSpotlight>(args.Control, args.Material);
    // The id and the height limit must be set before Build. It reads the first for the texture and
    // the name, and the second to fit the figure.
    spotlight->characterId = model.CharacterId;
    spotlight->maxHeight = args.MaxHeight;
    spotlight->Build(model);
    return spotlight;
}

void CharacterSpotlight::Build(const CharacterSpotlightModel& model) {
    const auto& atlas = Atlases::Home::Instance;

    // The figure has a material of its own, so that a change of skin can replace the main texture
    // without affecting the divider and the rank, which share another.
    character = Image::Create({.Control = {.Parent = this, .Layout = BottomCenter(), .Name = "character"},
                               .Interactable = true,
                               .Material = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum(),
                                                              TextureLibrary().Character_FullBody(characterId, model.SkinId))});
    // Also needed on the first build, as this is where the figure gets its size and offset.
    UpdateCharacterSkin(model.SkinId);

    ImagePillarbox::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, -1, 0, 0), .Name = "divider"},
                            .Material = material,
                            .Sprites = atlas.CharacterSpotlight_Divider()});
    BuildTexts(model.Type);
    rank =
        RankMeter::Create({.Control = {.Parent = this, .Layout = BottomCenter().Pivot_BottomLeft().Offset(60, 4), .Name = "rank"},
                           .Material = material,
                           .ShowMeter = false,
                           .Sprites = &atlas},
                          model.Rank);
    rank->MakeInteractable();

    InitialiseEventHandlers();
}

void CharacterSpotlight::BuildTexts(CharacterType type) {
    nameLabel = Label::Create({.Control = {.Parent = this,
                                           .Layout = BottomCenter().Pivot_BottomLeft().Offset(-104, 14).Width(150),
                                           .Name = "name",
                                           .RotationZ = 1.7f},
                               .Text = Texts().Get(T::meta_characters_names(characterId)),
                               .QdStyle = VtxLabelStyles::DisplayLItalic(),
                               .Face = {0.5f},
                               .Interactable = true,
                               .Outline = {VtxColors::StrokeBlack, 2.7f}});

    const float typeY = Select(-6.0f, {.nonLatin = -12.5f});
    // A child of the name, so it shares the name's tilt and moves with it.
    typeLabel =
        Label::Create({.Control = {.Parent = nameLabel, .Layout = BottomLeft().Offset(-4, typeY).Width(160), .Name = "type"},
                       .Text = Texts().Get(T::meta_characters_types(type)),
                       .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                       .Face = {1},
                       .Outline = {VtxColors::StrokeBlack, 4.4f}});
}

void CharacterSpotlight::UpdateCharacter(CharacterId newCharacterId, SkinId skinId, CharacterType type) {
    // No rank is passed for the new character, so the meter is hidden rather than left with the
    // previous one's rank.
    rank->Disable();
    // Set before the calls below, which look up the texture, offset and name by it.
    characterId = newCharacterId;
    UpdateCharacterSkin(skinId);
    nameLabel->SetText(Texts().Get(T::meta_characters_names(characterId)));
    typeLabel->SetText(Texts().Get(T::meta_characters_types(type)));
}

void CharacterSpotlight::UpdateCharacterSkin(SkinId skinId) {
    const Ref<QdTexture> texture = TextureLibrary().Character_FullBody(characterId, skinId);
    character->Material()->SetMainTexture(texture);

    // Textures differ in size and poses in balance, so both are worked out again for each skin.
    const auto [size, offset] = GetCharImageSizeAndOffset(*texture, characterId, skinId);
    character->SetSizeDelta(size);
    character->SetAnchoredPos(offset);
}

CharacterSpotlight::Placement CharacterSpotlight::GetCharImageSizeAndOffset(const QdTexture& texture, CharacterId figure,
                                                                            SkinId skinId) const {
    const Engine::Vector2 size = texture.BaseSize() * 0.9f;
    // Too tall a figure is scaled down to maxHeight with its proportions kept. With a limit of
    // 600, a 500 x 1000 texture first becomes 450 x 900, then 600 * 450 / 900 = 300 wide and 600
    // high. A 500 x 600 texture becomes 450 x 540 and stays so.
    return {.Size = size.y > maxHeight ? Engine::Vector2(maxHeight * size.x / size.y, maxHeight) : size,
            .Offset = FigureOffset(figure, skinId)};
}

IPromise<> CharacterSpotlight::BumpCharacter() {
    // A touch may have left the figure enlarged, so the bump starts from the normal size.
    character->SetScaleF(1);
    co_await character->ScaleTo(0.1f, 1.1f);
    co_await character->ScaleTo(0.1f, 1, {.Easing = Ease::OutBack});
}

void CharacterSpotlight::OnTouchStarted(TapEventData /*data*/) {
    character->ScaleTo(0.1f, 1.05f);
}

void CharacterSpotlight::OnTouchReleased(TapEventData /*data*/) {
    // Undoes the swelling of OnTouchStarted, with the same duration.
    character->ScaleTo(0.1f, 1);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
