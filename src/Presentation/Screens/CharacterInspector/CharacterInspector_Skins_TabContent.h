#pragma once

#include "Presentation/Controls/Effects/Stars.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorSkinArea.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_TabContent.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <map>

namespace Quandrel::Games {
class Label;
class QdScrollViewHorizontal;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// The second page: the name and logo of the skin that is worn, over a strip of all the character's skins.
class CharacterInspector_Skins_TabContent final : public CharacterInspector_TabContent {
public:
    static Ref<CharacterInspector_Skins_TabContent> Create(const CreateArgs& args, const CharacterInspectorModel& model);

    /// A skin's name in quotes, broken where its emphasised part begins or ends. Without such a part it stays as it is.
    static Text BreakSkinName(const Text& name);

    void Focus() override;
    void UpdateSkin(CharacterId characterId, SkinId skinId) override;
    IPromise<> CelebratePurchase();

private:
    static Text GetCharacterNameText(SkinId skinId, CharacterId characterId);

    void BuildStars();
    void BuildName(const CharacterInspectorModel& model);
    void BuildLogo(SkinId skinId);
    void BuildSubtitle();
    void BuildStrip(const CreateArgs& args, const CharacterInspectorModel& model);

    Ref<Image> logo;
    Ref<Label> nameLabel;
    Ref<QdAudioClip> purchaseSound;
    Ref<QdScrollViewHorizontal> scrollView;
    Ref<CharacterInspectorSkinArea> selectedArea;
    std::map<SkinId, Ref<CharacterInspectorSkinArea>> skinAreas;
    Ref<Stars> stars;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
