#pragma once

#include "Engine/Input/Handlers.h"
#include "Engine/Text/TextGraphic.h"
#include "Quandrel.Core/Lifetime/Callback.h"

#include <memory>
#include <optional>
#include <string>

namespace Quandrel::Engine {

/// Edits one line of text from the keyboard and shows it, with a blinking caret, in a text graphic.
/// Enter, Escape or a press outside its object's rectangle ends the editing.
class TextEditor final : public Component, public IKeyboardHandler {
public:
    /// Given the text, the index of the insertion and a typed or pasted character; returns the one to insert, or 0 for none.
    using Validator = Callback<char32_t(const std::string&, int, char32_t)>;

    explicit TextEditor(std::string_view initialText = {});

    Validator Validate;
    Action OnChanged;
    int CharacterLimit = 0; ///< 0 for no limit.
    Color CaretColor = Color::White;
    float CaretWidth = 1;

    std::string Text() const;
    /// How many characters stand before the caret; at first, all.
    int Caret() const { return static_cast<int>(caret); }
    bool IsFocused() const;

    /// Takes the keyboard, and takes over the graphic's text.
    void Activate(Ref<TextGraphic> textGraphic);
    /// Lays out the text as `Activate` would show it in the graphic, for a quiet frame before the one that activates it.
    std::shared_ptr<const TextLayout> PrepareToActivate(const TextGraphic& textGraphic) const;

private:
    void OnTextInput(std::string_view typed) override;
    void OnKey(Key key) override;
    void OnLateFrame(float deltaTime) override;
    void OnStopRunning() override;

    void Insert(char32_t character);
    void Erase(std::size_t index);
    void TextChanged();
    bool IsPressedOutside() const;
    void PlaceCaret();

    std::u32string text;
    std::size_t caret;
    Ref<TextGraphic> display;
    Ref<Graphic> caretBar;
    float timeSinceKey = 0;
};

} // namespace Quandrel::Engine
