#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

class CharacterSelectView;

/// Opens the inspector for a card, and keeps the roster in step with what the player does there.
class CharacterSelectPresenter final : public Presenter<CharacterSelectModel, CharacterSelectView> {
public:
    void BackRequested();
    void CloseRankInfoPanelRequested();
    void InspectCharacterRequested(CharacterId id);
    void Opened();

private:
    void OnBind() override;
    void OnInspectorClosed(CharacterId id);
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
