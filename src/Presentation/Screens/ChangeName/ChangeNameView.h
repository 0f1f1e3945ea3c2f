#pragma once

#include "Presentation/Controls/Buttons/Button.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/ChangeName/ChangeNameModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/TextInputField.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::ChangeName {

class ChangeNamePresenter;

/// The name on a panel that turns into a text field, a save button, and the coach with a word of advice.
class ChangeNameView final : public PopupViewOf<ChangeNameModel, ChangeNamePresenter> {
public:
    void AllowSave() { saveButton->SetInteractable(true); }
    void DenySave() { saveButton->SetInteractable(false); }
    bool CanFontRenderCharacter(char32_t character) const;

private:
    /// Its header in the frame of the tap that asks for it, the content in the next, the coach's words a few a frame in
    /// those after, the coach in the next, and its texts laid out and filled in the one after that.
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;
    /// In a frame after the popup has opened, which has little to do: the name as the field shows it while it is edited,
    /// without its colour, was shaped and laid out anew in the frame of the tap that starts the editing.
    IPromise<> PrepareEditing();
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;
    void CreateNamePanel(const Ref<Control>& parent);
    void CreateFooter(const Ref<Control>& parent);

    char32_t FilterCharacter(const std::string& text, int index, char32_t character);
    IPromise<> ShowRefusal();
    void OnSaveTapped();

    Ref<QdMaterial> commonMat;
    Ref<Control> content;
    Ref<Image3Patch> namePanel;
    Ref<Label> nameLabel;
    Ref<TextInputField> inputField;
    Ref<Button> saveButton;
};

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
