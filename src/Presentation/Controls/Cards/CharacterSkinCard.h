#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Atlases/Interfaces/ICharacterSkinCardSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A character standing on a card in one skin, in chains while that is not the player's.
class CharacterSkinCard final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Vtx::CharacterId CharacterId = Vtx::CharacterId::Coach;
        Text CharacterName;                    ///< The skin's.
        std::optional<Sprite> CharacterSprite; ///< A figure from the card's own atlas, in place of `CharacterTexture`.
        Ref<QdTexture> CharacterTexture;
        Engine::Color HighlightColor = VtxColors::TextYellow;
        Ref<QdMaterial> Material;
        Vtx::SkinId SkinId = Vtx::SkinId::Default;
        const ICharacterSkinCardSprites* Sprites = nullptr;
        std::optional<Text> UnlocksAtText; ///< Locks the card.
    };

    static Ref<CharacterSkinCard> Create(const CreateArgs& args);
    /// The label of the skin's name as the card makes it, but for its place, which needs only the name and its highlight.
    static Label::CreateArgs NameLabel(const CreateArgs& args);

private:
    void Build(const CreateArgs& args);
    void CreateFigure(const CreateArgs& args);
    void Create_Locked(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx
