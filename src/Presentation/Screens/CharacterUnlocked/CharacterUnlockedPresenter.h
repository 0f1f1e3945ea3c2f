#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

class CharacterUnlockedView;

/// Leads home, taking the match's tokens along.
class CharacterUnlockedPresenter final : public Presenter<CharacterUnlockedModel, CharacterUnlockedView> {
public:
    void NextRequested();
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
