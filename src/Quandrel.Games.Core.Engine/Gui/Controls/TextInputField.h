#pragma once

#include "Engine/Widgets/TextEditor.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <memory>
#include <optional>

namespace Quandrel::Games {

/// Given the text, the index of the insertion and a typed or pasted character; returns the one to insert, or 0 for none.
using InputValidator = Engine::TextEditor::Validator;

/// Lets the player edit a line of text, which a label of the caller's shows.
class TextInputField : public Control {
public:
    struct CreateArgs {
        ControlArgs Control;
        Games::Text Text;
        std::optional<Engine::Color> CaretColor; ///< Else the label's.
        float CaretWidth = 1;
        int CharacterLimit = 0; ///< 0 for no limit.
    };

    static Ref<TextInputField> Create(const CreateArgs& args);

    Games::Text Text() const { return inputField->Text(); }
    IEvent<Games::Text>& ValueChanged() { return valueChanged; }
    void SetOnValidateInput(InputValidator validator) { onValidateInput = std::move(validator); }

    Engine::Color CaretColor() const { return inputField->CaretColor; }
    void SetCaretColor(Engine::Color color) { inputField->CaretColor = color; }

    /// Starts the editing; from now on the label shows the field's text.
    void ActivateInputField(const Ref<Label>& label);
    /// Lays out the field's text as the label will show it once the editing starts, for a quiet frame before the tap.
    std::shared_ptr<const Engine::TextLayout> PrepareToActivate(const Label& label) const;

private:
    char32_t Validate(const std::string& text, int index, char32_t character) const;
    void OnChanged() const { valueChanged.Invoke(Text()); }

    Ref<Engine::TextEditor> inputField;
    Event<Games::Text> valueChanged{this};
    Held<InputValidator> onValidateInput{this};
    bool hasOwnCaretColor = false;
};

} // namespace Quandrel::Games
