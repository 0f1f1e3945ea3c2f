/*
 * Joins an engine text editor, which holds the text and caret, to a label that the caller supplies
 * when editing starts. The editor calls back into the field to validate characters and to announce
 * changes.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/TextInputField.h"

namespace Quandrel::Games {

Ref<TextInputField> TextInputField::Create(const CreateArgs& args) {
    auto field = Control::Create<TextInputField>(args.Control);
    field->MakeInteractable();
    field->hasOwnCaretColor = args.CaretColor.has_value();

    const auto editor = field->AddComponent<Engine::TextEditor>(args.Text.ToString());
    editor->CaretColor = args.CaretColor.value_or(Engine::Color::White);
    editor->CaretWidth = args.CaretWidth;
    editor->CharacterLimit = args.CharacterLimit;
    editor->Validate = {field, &TextInputField::Validate};
    editor->OnChanged = {field, &TextInputField::OnChanged};
    field->inputField = editor;
    return field;
}

void TextInputField::ActivateInputField(const Ref<Label>& label) {
    // Without a colour given at creation, each activation takes the label's present colour,
    // replacing one set through `SetCaretColor` before.
    if (!hasOwnCaretColor) {
        SetCaretColor(label->Color());
    }
    Enable();
    inputField->Activate(label->TextComponent());
}

std::shared_ptr<const Engine::TextLayout> TextInputField::PrepareToActivate(const Label& label) const {
    return inputField->PrepareToActivate(*label.TextComponent());
}

char32_t TextInputField::Validate(const std::string& text, int index, char32_t character) const {
    // With no validator set, the character goes in as it came.
    return onValidateInput ? onValidateInput(text, index, character) : character;
}

} // namespace Quandrel::Games
