/*
 * Turns touch input off while a close or save request is dealt with, and back on if the popup
 * stays open. Editing sets the save button and notes whether there is anything to lose on closing.
 */
#include "Presentation/Screens/ChangeName/ChangeNamePresenter.h"

#include "Application/UseCases/ProfileEdits.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/ChangeName/ChangeNameView.h"

namespace Quandrel::Games::Vtx::Screens::ChangeName {

void ChangeNamePresenter::CloseRequested() {
    DisableTouchInput();
    if (hasChanged) {
        MessageBoxes::ChangeName_CloseConfirmation({this, &ChangeNamePresenter::EnableTouchInput}, {view, &VtxView::Close});
    } else {
        view->Close();
    }
}

void ChangeNamePresenter::NameEdited(const std::string& name) {
    // Compared with the name at opening, so typing a letter and deleting it again lets the popup
    // close without a question.
    hasChanged = name != model->Name;
    if (validator->ValidateName(name)) {
        view->AllowSave();
    } else {
        view->DenySave();
    }
}

void ChangeNamePresenter::SaveRequested(const std::string& newName) {
    DisableTouchInput();
    Try([&] {
        if (Use<UserRequestsNameChange>()->Execute(newName)) {
            view->Close();
        } else {
            EnableTouchInput();
            view->DenySave();
        }
    });
}

bool ChangeNamePresenter::ValidateTextInput(const std::string& text, int index, char32_t requestedChar) const {
    // The font is asked second, and only about characters that the validator accepts.
    return validator->ValidateTextInput(text, index, requestedChar) && view->CanFontRenderCharacter(requestedChar);
}

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
