#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

class CharacterInspectorPresenter;

/// What the inspector's two pages share: the character standing on a stage above the page's own body.
class CharacterInspector_TabContent : public VtxControl, public ITabbedContent {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Ref<CharacterInspectorPresenter> Presenter;
    };

    virtual void UpdateSkin(CharacterId characterId, SkinId skinId);

protected:
    /// Comes first: it also keeps the material.
    void CreateBackground(const CreateArgs& args, const Sprite& body, float bodyY);
    /// With the streak that it stands on.
    void Create_Character(CharacterId characterId, SkinId skinId);
    IPromise<> BounceCharacter(float delay = 0);

    Ref<QdMaterial> commonMat;

private:
    Ref<Image> character;
};

/// The ring around the word "selected".
Ref<Image> CreateSelectedLasso(const ControlArgs& control, const Ref<QdMaterial>& material);

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
