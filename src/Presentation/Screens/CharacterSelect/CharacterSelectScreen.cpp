/*
 * Shows the roster with its music, then goes straight to the inspector if the model names a
 * character for it, or else plays the entrance scroll.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectPresenter.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectView.h"

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

/// The roster of all characters.
class CharacterSelectScreen final : public ScreenOf<CharacterSelectView> {
    Task<> OnOpen(bool) override {
        view->SetVisible(true);
        view->Open();

        if (model->CharacterInspector_CharacterId) {
            presenter->InspectCharacterRequested(*model->CharacterInspector_CharacterId);
        } else {
            // Not awaited: Opened is called without waiting for the scroll to end.
            view->AnimateIn();
            presenter->Opened();
        }
        return Task<>::CompletedTask();
    }
};

const ScreenRegistration<CharacterSelectScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
