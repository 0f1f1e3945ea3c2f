/*
 * Keeps the text as decoded characters with a caret index between them, and shows both in a text
 * graphic that it is given. Typed characters and keys change the text, which goes to the display
 * before listeners hear of it; the late frame gives up the focus on a press outside, and places
 * and blinks the caret. Edits write straight to the display, so `Activate` must come before the
 * first.
 */
#include "Engine/Widgets/TextEditor.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Runtime.h"
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Engine {

namespace {

constexpr float BlinkSeconds = 1.1f;
constexpr float CaretBottom = -0.15f; // Both in ems.
constexpr float CaretHeight = 1;

class CaretBar final : public Graphic {
    void FillMesh(Mesh& mesh) override { mesh.AddQuad(Transform().Rectangle(), {0, 0, 1, 1}, Tint()); }
};

} // namespace

// The caret counts characters, not bytes: after "é", two bytes in UTF-8, it stands at 1.
TextEditor::TextEditor(std::string_view initialText) : text(Unicode::Decode(initialText)), caret(text.size()) {
    ListenTo(FramePhase::LateFrame);
}

std::string TextEditor::Text() const {
    return Unicode::Encode(text);
}

bool TextEditor::IsFocused() const {
    return Runtime::Current().Input().KeyboardFocus() == this;
}

void TextEditor::Activate(Ref<TextGraphic> textGraphic) {
    if (textGraphic != display) {
        // The bar is a child of the old graphic's object, so a new graphic needs a new one.
        // Activating the same graphic again keeps it.
        if (caretBar) {
            caretBar->Owner().Destroy();
        }

        display = std::move(textGraphic);
        const Ref<SceneObject> caretObject = SceneObject::Create("Caret", &display->Owner());
        caretObject->SetLayer(display->Owner().Layer());
        caretObject->Transform().SetPivot({0, 0});
        caretBar = caretObject->AddComponent<CaretBar>();
        caretBar->SetPointerTarget(false);
    }

    // What the player types is never markup.
    display->EditSettings().RichText = false;
    display->SetText(Text());
    timeSinceKey = 0;
    Runtime::Current().Input().SetKeyboardFocus(this);
    // Comes after the focus is set, since that decides whether the bar shows.
    PlaceCaret();
}

std::shared_ptr<const TextLayout> TextEditor::PrepareToActivate(const TextGraphic& textGraphic) const {
    TextSettings settings = textGraphic.Settings();
    // Matches what `Activate` sets, but on a copy, so the graphic itself is left as it is.
    settings.RichText = false;
    return textGraphic.PrepareText(Text(), settings);
}

void TextEditor::OnTextInput(std::string_view typed) {
    timeSinceKey = 0;
    // One by one, so that the limit and `Validate` apply to each: with three characters and a
    // limit of five, "abc" adds only "ab".
    for (const char32_t character : Unicode::Decode(typed)) {
        Insert(character);
    }
}

void TextEditor::OnKey(Key key) {
    timeSinceKey = 0;
    switch (key) {
    case Key::Backspace:
        // The index is unsigned and would wrap below 0. From caret 3, the character at 2 goes and
        // the caret stays at 2.
        if (caret > 0) {
            Erase(--caret);
        }
        break;
    case Key::Delete: Erase(caret); break;
    case Key::Left: caret -= caret > 0 ? 1 : 0; break;
    case Key::Right: caret = std::min(caret + 1, text.size()); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = text.size(); break;
    case Key::Enter:
    case Key::Escape: Runtime::Current().Input().SetKeyboardFocus(nullptr); break;
    }
}

void TextEditor::Insert(char32_t character) {
    if (CharacterLimit > 0 && std::ssize(text) >= CharacterLimit) {
        return;
    }

    const char32_t accepted = Validate ? Validate(Text(), Caret(), character) : character;
    // Anything below the space is dropped, such as a line feed, so `Validate` can refuse a
    // character by returning 0.
    if (accepted >= U' ') {
        text.insert(caret++, 1, accepted);
        TextChanged();
    }
}

void TextEditor::Erase(std::size_t index) {
    if (index < text.size()) {
        text.erase(index, 1);
        TextChanged();
    }
}

void TextEditor::TextChanged() {
    display->SetText(Text());
    OnChanged();
}

void TextEditor::OnLateFrame(float deltaTime) {
    if (!display) {
        return;
    }

    if (IsFocused() && IsPressedOutside()) {
        Runtime::Current().Input().SetKeyboardFocus(nullptr);
    }
    timeSinceKey += deltaTime;
    PlaceCaret();
}

void TextEditor::OnStopRunning() {
    if (caretBar) {
        // The bar hangs under the display's object, not the editor's, so it has to be hidden here.
        caretBar->SetSwitchedOn(false);
    }
}

bool TextEditor::IsPressedOutside() const {
    const std::optional<Touch> touch = Runtime::Current().Input().FirstTouch();
    // Only a touch that begins outside counts; one that slides out keeps the focus.
    return touch && touch->Phase == TouchPhase::Began &&
           !LocalToScreenRect(Owner(), Transform().Rectangle()).Contains(touch->Position);
}

void TextEditor::PlaceCaret() {
    const TextLayout& layout = display->Layout();
    Engine::Transform& bar = caretBar->Transform();
    bar.SetSize({CaretWidth, CaretHeight * layout.FontSize});
    bar.SetLocalPosition({layout.CaretAt(Caret()) + Vector2(0, CaretBottom * layout.FontSize), 0});

    caretBar->SetTint(CaretColor);
    // Lit for the first half of each period: at 0.8 seconds after a key it is hidden, at 1.3 shown
    // again.
    caretBar->SetSwitchedOn(IsFocused() && std::fmod(timeSinceKey, BlinkSeconds) < BlinkSeconds / 2);
}

} // namespace Quandrel::Engine
