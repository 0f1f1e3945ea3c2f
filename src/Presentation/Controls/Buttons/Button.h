#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"

#include <optional>

namespace Quandrel::Games {
class Image3Patch;
class InvisiGraphic;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Lets any control swell under the finger as the buttons do.
void SwellOnTap(const Ref<Control>& control);

/// The text of a button. After the first two, the members are in alphabetical order.
struct ButtonLabelArgs {
    Games::Text Text;
    LabelStyle QdStyle;
    std::optional<float> Alpha;
    std::optional<Engine::Color> Color;
    Label::FaceArgs Face;
    std::optional<HorizontalTextAlignment> HorizontalAlignment;
    std::optional<Games::Layout> Layout; ///< Else it spans the button less the two insets.
    float Layout_Left = 11;
    float Layout_Right = 16;
    std::optional<float> LineSpacing;
    std::optional<VerticalTextAlignment> VerticalAlignment;
    std::optional<bool> WordWrapping;
};

/// The standard button: a three-slice background, as high as its sprites, with one label.
class Button final : public VtxControl, public IFadableInstance {
public:
    using LabelCreateArgs = ButtonLabelArgs;

    struct CreateArgs {
        ControlArgs Control;
        float Alpha = 1;
        bool MakeInteractable = true;
        Ref<QdMaterial> Material;
        bool ScaleOnTap = true;
        Image3PatchSprites Sprites;
        LabelCreateArgs Text;
        std::optional<float> Width; ///< Else the layout's.
    };

    static Ref<Button> Create(const CreateArgs& args);

    /// Centred, wrapping text in the style of that name; what `args` sets stays. The small one has tighter lines.
    static LabelCreateArgs DisplayXXS(LabelCreateArgs args);
    static LabelCreateArgs DisplayM(LabelCreateArgs args);

    /// As `DisplayXXS`, with the font's own line spacing unless `options` sets one.
    static LabelCreateArgs CreateText_DisplayXXS(Text text, LabelCreateArgs options = {});
    static LabelCreateArgs CreateText_DisplayM(Text text, bool wordWrapping = true);
    /// The label that a button makes of its text, for a view that shapes the text ahead (`Label::PrepareText`).
    static Label::CreateArgs LabelArgs(const LabelCreateArgs& args);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

    /// A button that is not interactable is greyed and lets taps through.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    void SetMaterial(Ref<QdMaterial> material);
    const Ref<Label>& TextLabel() const { return label; }

    /// Keeps the look and takes no more touches.
    void FreezeAsGraphic();

private:
    void Build(const CreateArgs& args);
    void CreateLabel(const LabelCreateArgs& args);
    void ApplyInteractable(bool interactable);

    float alpha = 1;
    Ref<Image3Patch> background;
    Ref<QdMaterial> disabledMat;
    Ref<QdMaterial> enabledMat;
    Ref<InvisiGraphic> invisiGraphic;
    Ref<Label> label;
};

} // namespace Quandrel::Games::Vtx
