#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {
struct CharacterSelectModel;
} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect

namespace Quandrel::Games::Vtx::Screens::Home {
struct HomeModel;
} // namespace Quandrel::Games::Vtx::Screens::Home

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

class CharacterUpgradedView;

/// Leads back to the character's inspector, or home after a new player's first upgrade.
class CharacterUpgradedPresenter final : public Presenter<CharacterUpgradedModel, CharacterUpgradedView> {
public:
    void NextRequested();

private:
    Home::HomeModel HomeModel() const;
    CharacterSelect::CharacterSelectModel InspectorModel() const;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
