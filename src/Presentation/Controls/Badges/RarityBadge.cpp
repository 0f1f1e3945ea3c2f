/*
 * Lays a rarity's name over a three-part plate chosen for that rarity, then sizes the badge to the
 * text.
 */
#include "Presentation/Controls/Badges/RarityBadge.h"

#include "Presentation/Gui.h"
#include "Presentation/Texts/T.h"

namespace Quandrel::Games::Vtx {

Ref<RarityBadge> RarityBadge::Create(const CreateArgs& args, CharacterRarity rarity) {
    auto badge = Control::Create<RarityBadge>(args.Control);
    const Image3PatchSprites sprites = args.Sprites->GetFor(rarity);
    // The plate is made before the badge has its final width; its stretching layout lets it follow
    // when the size is set below.
    Image3Patch::Create({.Control = {.Parent = badge, .Layout = StretchTop(), .Name = "background"},
                         .Material = args.Material,
                         .Sprites = sprites});
    const auto label = Label::Create({.Control = {.Parent = badge, .Layout = MiddleCenter(), .Name = "text"},
                                      .Text = Texts().Get(T::meta_rarity(rarity)),
                                      .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                                      .Face = {1},
                                      .Outline = {VtxColors::StrokeBlack_40, 2}});
    // The label is centred, so the extra 30 leaves 15 on either side: a word 80 wide gives a badge
    // of 110. The height is that of the plate's left end.
    badge->SetSizeDelta({label->PreferredSize().x + 30, sprites.Left.Size().y});
    return badge;
}

} // namespace Quandrel::Games::Vtx
