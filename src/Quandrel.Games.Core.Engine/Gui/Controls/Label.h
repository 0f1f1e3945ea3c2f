#pragma once

#include "Engine/Text/ShapedText.h"
#include "Engine/Text/TextEffects.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace Quandrel::Engine {
class TextGraphic;
struct TextLayout;
} // namespace Quandrel::Engine

namespace Quandrel::Games {

/// Shows a text. Unless its layout is stretched, it takes the size of its first text in each direction that was given none;
/// given both, it shapes the text only when it is first laid out.
class Label : public Control, public IFadableInstance {
public:
    struct FaceArgs {
        std::optional<float> Dilate;
    };

    /// Either member turns the outline on, in place of the style's; it is half-transparent black unless a colour is given.
    struct OutlineArgs {
        std::optional<Engine::Color> Color;
        std::optional<float> Thickness;
    };

    /// Any change from the defaults turns the underlay on.
    using UnderlayArgs = Engine::TextUnderlay;

    /// After the first three, the members are in alphabetical order.
    struct CreateArgs {
        ControlArgs Control;
        Games::Text Text;
        LabelStyle QdStyle;
        TextAlignment Alignment = TextAlignment::BottomLeft; ///< Yields to the horizontal and vertical ones, also the style's.
        std::optional<float> Alpha;
        std::optional<bool> AutoSizing;
        std::optional<float> CharacterSpacing;
        std::optional<Engine::Color> Color;
        FaceArgs Face;
        const IFontType* Font = nullptr;
        std::optional<float> FontSize;
        std::optional<float> FontSizeMax;
        std::optional<float> FontSizeMin;
        const Engine::Font* ForceFont = nullptr;
        bool ForceLatinFont = false;
        bool ForceMeshUpdate = false;
        std::optional<float> Height; ///< Else the layout's.
        std::optional<HorizontalTextAlignment> HorizontalAlignment;
        bool Interactable = false;
        std::optional<float> LineSpacing;
        Engine::TextMargin Margin;
        std::optional<float> MaxHeight;
        std::optional<int> MaxLines;
        std::optional<float> MaxWidth;
        OutlineArgs Outline;
        TextOverflowMode OverflowMode = TextOverflowMode::Ellipsis;
        FontStyleFlags Style = FontStyleFlags::Normal; ///< Added to the style's.
        UnderlayArgs Underlay;
        std::optional<VerticalTextAlignment> VerticalAlignment;
        std::optional<float> Width; ///< Else the layout's.
        float WordSpacing = 0;
        std::optional<bool> WordWrapping;
    };

    /// The services are kept until `scope` ends.
    static void Initialise(const Ref<IScope>& scope, Ref<IFontSelector> fontSelector, Ref<ITextFormatter> formatter);

    static Ref<Label> Create(const CreateArgs& args);
    static Ref<Label> CreateAndAddTo(Engine::SceneObject& object, const CreateArgs& args);
    /// What `PrepareText` made: the glyphs that such a label shares, and their layout when a rectangle was given.
    struct PreparedText {
        std::shared_ptr<const Engine::ShapedText> Glyphs;
        std::shared_ptr<const Engine::TextLayout> Layout;
    };

    /// Shapes the text that a label made with these arguments would show, so that making one soon after, or laying out one
    /// made already, finds it shaped among the recent texts: for a quiet frame before a busy one. Given a rectangle, it also
    /// lays the text out as such a label of that rectangle would, so that a label there whose text is changed to it finds it
    /// laid out too. Given the runs that shaping it ahead read it into (`ShapingAhead::Runs`), it puts it together from them
    /// rather than reading the text again. It makes nothing.
    static PreparedText PrepareText(const CreateArgs& args, const std::optional<Engine::Rect>& rectangle = std::nullopt,
                                    const Engine::TextRuns* runs = nullptr);
    /// Shapes the next runs of the text that a label made with these arguments would show, from where it got `at`, about
    /// `characters` of them (`Engine::ShapeRunsAhead`): a long text is shaped over a few quiet frames, each run whole, before
    /// `PrepareText` or the label's making puts it together.
    static Engine::ShapingAhead ShapeRunsAhead(const CreateArgs& args, Engine::ShapingAhead at, std::size_t characters);
    /// Only reads that text into its runs, for a frame of its own before the first is shaped (`Engine::ReadRunsAhead`).
    static Engine::ShapingAhead ReadRunsAhead(const CreateArgs& args);

    const Games::Text& Text() const { return text; }
    /// Shows the text as it is, without the formatter, and keeps the label's size.
    void SetText(Games::Text value);
    /// Shows the text as the formatter makes it, as `Create` does, and keeps the label's size.
    void SetFormattedText(const Games::Text& value);
    /// Shapes a text as this label would show it after `SetText`, as `PrepareText` does for a label yet to be made: for a
    /// quiet frame before the one that shows it. It gives the glyphs that the label will share.
    std::shared_ptr<const Engine::ShapedText> PrepareText(const Games::Text& value) const;
    /// Shapes it and lays it out in the label's present rectangle, as showing it there would, so that the frame that shows
    /// it finds its layout made among the recent texts; gives that layout.
    std::shared_ptr<const Engine::TextLayout> LayOutAhead(const Games::Text& value) const;
    /// Then lays it out and fills its mesh where its glyphs stand (`Engine::TextGraphic::FillAheadFor`), so that drawing the
    /// label after `SetText` to it only takes that mesh. Gives how many vertices it filled.
    std::size_t FillAheadFor(const Games::Text& value);

    float Alpha() const override { return Color().a; }
    void SetAlpha(float alpha) override { SetColor(Color().WithAlpha(alpha)); }
    Engine::Color Color() const;
    void SetColor(Engine::Color color);

    /// Null when the selector had none; the label then shows nothing.
    const Engine::Font* Font() const;
    /// As auto-sizing chose it.
    float FontSize() const;
    void SetFontSize(float size);
    bool AutoSizing() const;
    void SetAutoSizing(bool autoSizing);
    FontStyleFlags Style() const;
    void SetStyle(FontStyleFlags style);
    TextAlignment Alignment() const;
    void SetAlignment(TextAlignment alignment);
    void SetCharacterSpacing(float spacing);
    void SetWordSpacing(float spacing);
    /// Where the text stands within the rectangle; `CropClose` moves it out as far as the sides come in.
    void SetMargin(const Engine::TextMargin& margin);
    void SetPivot(const Pivot& pivot) { Transform().SetPivot(pivot); }

    float FaceDilation() const;
    void SetFaceDilation(float dilation);
    Engine::Color OutlineColor() const;
    void SetOutlineColor(Engine::Color color);
    float OutlineThickness() const;
    void SetOutlineThickness(float thickness);

    // These are always up to date.
    Engine::Vector2 PreferredSize() const;
    Engine::Bounds Bounds() const override; ///< The glyphs with their outline.
    Engine::Bounds TextBounds() const;      ///< The lines.
    const Engine::TextLayout& TextInfo() const;
    const Ref<Engine::TextGraphic>& TextComponent() const { return graphic; }

    /// Builds the mesh now instead of when it is drawn.
    void ForceMeshUpdate();

    /// Shrinks the rectangle to the glyphs. With `adjustMargins` the text keeps the area that it was laid out in. A label
    /// cropped again, its rectangle and margins as the last crop left them, is cropped from where that crop began, so that
    /// its text, the same or another, is laid out and cropped as the first crop would have done.
    void CropClose(bool forceMeshUpdate = true, bool adjustMargins = true);

    /// From now on, logs a warning in every frame in which the text does not fit.
    void ReportProblems();

private:
    void Build(const CreateArgs& args);
    void ApplySettings(const CreateArgs& args);
    void ApplyEffects(const CreateArgs& args);
    void ChooseSize(const CreateArgs& args);
    void OnEndOfFrame() override;
    /// Gives the label back the rectangle and margins that the last crop began from, unless they have been changed since.
    void UndoLastCrop();

    /// The rectangle's size and the margins before a crop and after it.
    struct Crop {
        Engine::Vector2 FromSize;
        Engine::TextMargin FromMargin;
        Engine::Vector2 Size;
        Engine::TextMargin Margin;
    };

    Games::Text text;
    Ref<Engine::TextGraphic> graphic;
    std::optional<Crop> lastCrop;
};

} // namespace Quandrel::Games
