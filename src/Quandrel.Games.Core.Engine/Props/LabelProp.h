/*
 * Presents an engine text component as a prop that can fade. `CreateArgs` describes the first
 * look, which `Create` applies once; later changes go through the accessors straight to the
 * component. The component thus holds colour, alignment and font size, while the label itself
 * keeps only the text.
 */
#pragma once

#include "Engine/Text/TextGraphic.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/Pivot.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>

namespace Quandrel::Games {

/// A text that floats in the world. It takes the size of its first text in each direction that was given none.
class LabelProp final : public Prop, public IFadableInstance {
public:
    struct FaceArgs {
        float Dilate = 0;
    };

    using OutlineArgs = Engine::TextOutline;

    struct CreateArgs {
        PropArgs Prop;
        TextAlignment Alignment = TextAlignment::BottomLeft;
        bool AutoSizing = false;
        float CharacterSpacing = 0;
        Engine::Color Color = Engine::Color::White;
        FaceArgs Face;
        // Only a request: the font selector gets it together with `ForceLatin` and the text, and
        // returns the font to use.
        const IFontType* Font = nullptr;
        float FontSize = 14;
        bool ForceLatin = false;
        std::optional<float> Height;
        std::optional<OutlineArgs> Outline;
        // Without a value, the text material keeps the queue it has.
        std::optional<int> RenderQueue;
        FontStyleFlags Style = FontStyleFlags::Normal;
        Games::Text Text;
        std::optional<float> Width;
        float WordSpacing = 0;
        bool WordWrapping = true;
    };

    /// The selector is kept until `scope` ends.
    static void Initialise(const Ref<IScope>& scope, Ref<IFontSelector> fontSelector);

    // Takes its arguments by value because it fills in a name when `Prop.Name` is empty.
    static Ref<LabelProp> Create(CreateArgs args);

    const Games::Text& Text() const { return text; }
    void SetText(Games::Text value);

    float Alpha() const override { return Color().a; }
    // Changes only the alpha of the tint, so the colour survives a fade to 0 and back.
    void SetAlpha(float alpha) override { SetColor(Color().WithAlpha(alpha)); }
    Engine::Color Color() const { return textComponent->Tint(); }
    // Replaces the alpha as well: after `SetAlpha(0.2f)`, a colour whose `a` is 1 makes the label
    // opaque again.
    void SetColor(Engine::Color color) { textComponent->SetTint(color); }

    TextAlignment Alignment() const { return textComponent->Settings().Alignment; }
    void SetAlignment(TextAlignment alignment) { textComponent->EditSettings().Alignment = alignment; }
    float FontSize() const { return textComponent->Settings().FontSize; }
    // Does not measure again, so the box keeps its size when the text grows or shrinks.
    void SetFontSize(float size) { textComponent->EditSettings().FontSize = size; }
    void SetCharacterSpacing(float spacing) { textComponent->EditSettings().CharacterSpacing = spacing; }
    void SetWordSpacing(float spacing) { textComponent->EditSettings().WordSpacing = spacing; }
    void SetPivot(TextPivot pivot) { Transform().SetPivot(ToVector2(pivot)); }

private:
    void Build(const CreateArgs& args);

    // Null until `Build` has run; the accessors for colour and settings rely on it.
    Ref<Engine::TextGraphic> textComponent;
    Games::Text text;
};

} // namespace Quandrel::Games
