#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

class CharacterInspectorView;

/// Selects and upgrades the character, and buys and changes its skins. The view takes no touch while a request runs.
class CharacterInspectorPresenter final : public Presenter<CharacterInspectorModel, CharacterInspectorView> {
public:
    /// The player has now seen whatever was new about the character.
    void Opened();

    void UpgradeCharacterRequested(CharacterId characterId);
    void SelectCharacterRequested(CharacterId characterId);
    void PurchaseSkinRequested(SkinId skinId);
    void SelectSkinRequested(SkinId skinId);

private:
    void Upgrade(CharacterId characterId);
    void PurchaseSkin(SkinId skinId);
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
