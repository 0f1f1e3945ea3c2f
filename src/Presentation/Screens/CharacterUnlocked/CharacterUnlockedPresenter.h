/*
 * Declares the presenter that takes the player from the new character to the home screen.
 */
#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"

namespace Quandrel::Games::Vtx::Screens::Home {
// A declaration is enough for a return type; the .cpp includes the whole type to build it.
struct HomeModel;
} // namespace Quandrel::Games::Vtx::Screens::Home

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

class CharacterUnlockedView;

/// Leads home, taking the match's tokens along.
class CharacterUnlockedPresenter final : public Presenter<CharacterUnlockedModel, CharacterUnlockedView> {
public:
    void NextRequested();

private:
    Home::HomeModel HomeModel() const;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
