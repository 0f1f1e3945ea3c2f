#pragma once

#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/PanelModels.h"

namespace Quandrel::Games::Vtx {
class RankMeter;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Home {

/// The selected character at full height, with name, style and rank at their feet.
class CharacterSpotlight final : public HomeControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        float MaxHeight = 0; ///< Of the picture.
    };

    static Ref<CharacterSpotlight> Create(const CreateArgs& args, const CharacterSpotlightModel& model);

    /// Hides the rank, which was the former character's.
    void UpdateCharacter(CharacterId newCharacterId, SkinId skinId, CharacterType type);
    void UpdateCharacterSkin(SkinId skinId);
    IPromise<> BumpCharacter();

    struct Placement {
        Engine::Vector2 Size;
        Engine::Vector2 Offset; ///< Of the figure's bottom centre from the spotlight's.
    };
    /// Where a figure of this character and skin stands, drawn with `texture`.
    Placement GetCharImageSizeAndOffset(const QdTexture& texture, CharacterId figure, SkinId skinId) const;

private:
    void Build(const CharacterSpotlightModel& model);
    void BuildTexts(CharacterType type);
    void OnTouchStarted(TapEventData data) override;
    void OnTouchReleased(TapEventData data) override;

    CharacterId characterId{};
    float maxHeight = 0;
    Ref<Image> character;
    Ref<Label> nameLabel;
    Ref<RankMeter> rank;
    Ref<Label> typeLabel;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
