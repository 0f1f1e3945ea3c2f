/*
 * Lays out a two-coloured bar from sprite pieces and puts a percentage above each end. PiecesOf
 * turns the won percentage into a list of positions and widths, and Create makes one image for
 * each entry. The bar follows the won value alone; the lost value appears only in its label.
 */
#include "Presentation/Controls/Meters/VsMeter.h"

#include "Presentation/Gui.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float SharedLength = 124;
constexpr float LeftCapEnd = 17;
constexpr float RightCapStart = 126;

struct Piece {
    // Qualified because the member takes the type's own name, which would otherwise change its
    // meaning within the struct.
    Games::Sprite Sprite;
    float X = 0;
    std::optional<float> Width{}; ///< Else the sprite's.
};

std::vector<Piece> OneColour(Sprite left, Sprite extender, Sprite right) {
    return {{left, 0}, {extender, LeftCapEnd, RightCapStart - LeftCapEnd}, {right, RightCapStart}};
}

// The two widths always add up to 107, which with the gap of 2 fills the stretch between the caps.
// At 50 percent yellow is 53 wide, from 17 to 70, and blue is 54 wide, from 72 to 126. A colour
// with less than one unit left gives way to the other: 8 percent is all blue and 93 percent all
// yellow.
std::vector<Piece> PiecesOf(const IVsMeterSprites& sprites, int wonPercent) {
    const float won = wonPercent / 100.0f * SharedLength;
    const float yellow = won - 9;
    const float blue = SharedLength - won - 8;
    if (yellow < 1) {
        return OneColour(sprites.VsMeter_Blue_Left(), sprites.VsMeter_Blue_Extender(), sprites.VsMeter_Blue_Right());
    }
    if (blue < 1) {
        return OneColour(sprites.VsMeter_Yellow_Left(), sprites.VsMeter_Yellow_Extender(), sprites.VsMeter_Yellow_Right());
    }
    return {{sprites.VsMeter_Yellow_Left(), 0},
            {sprites.VsMeter_Yellow_Extender(), LeftCapEnd, yellow},
            {sprites.VsMeter_Blue_Extender(), LeftCapEnd + yellow + 2, blue},
            {sprites.VsMeter_Blue_Right(), RightCapStart},
            {sprites.VsMeter_Meet(), LeftCapEnd + yellow}};
}

} // namespace

Ref<VsMeter> VsMeter::Create(const CreateArgs& args) {
    auto meter = Control::Create<VsMeter>(args.Control);
    int number = 0;
    for (const Piece& piece : PiecesOf(*args.Sprites, args.WonValue)) {
        Image::Create({.Control = {.Parent = meter, .Layout = TopLeft().Offset(piece.X, 0), .Name = Format("meter{0}", ++number)},
                       .Material = args.Material,
                       .Size = {{piece.Width.value_or(piece.Sprite.Size().x), 36}},
                       .Sprite = piece.Sprite});
    }
    meter->CreatePercentage("attackLabel", 33, args.WonValue);
    meter->CreatePercentage("defendLabel", 112, args.LostValue);
    return meter;
}

void VsMeter::CreatePercentage(const char* name, float x, int percent) {
    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(x, -22), .Name = name},
                   .Text = Format("{0}%", percent),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .Alignment = TextAlignment::BaselineCenter,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 3}});
}

} // namespace Quandrel::Games::Vtx
