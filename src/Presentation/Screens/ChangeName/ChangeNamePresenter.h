#pragma once

#include "Application/Services/UserNameValidator.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/ChangeName/ChangeNameModel.h"

#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::ChangeName {

class ChangeNameView;

/// Checks a name as it is typed, saves it, and asks before an edit is thrown away.
class ChangeNamePresenter final : public Presenter<ChangeNameModel, ChangeNameView> {
public:
    explicit ChangeNamePresenter(Ref<UserNameValidator> validator) : validator(std::move(validator)) {}

    void CloseRequested();
    void NameEdited(const std::string& name);
    void SaveRequested(const std::string& newName);
    bool ValidateTextInput(const std::string& text, int index, char32_t requestedChar) const;

private:
    Ref<UserNameValidator> validator;
    bool hasChanged = false;
};

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
