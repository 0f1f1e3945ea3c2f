/*
 * Builds the cells of a statistics page, all sharing one look: parent, material, title prefix and
 * value style. Add makes the title first and hangs the value and the picture on it, so moving the
 * title moves the whole cell. AddPortrait and AddVsMeter start from Add and attach their own extra
 * to the title that it returns.
 */
#include "Presentation/Controls/Panels/StatCells.h"

#include "Presentation/Controls/Meters/VsMeter.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// Upper case, but for the emphasised words, which are small and yellow.
Text StyleTitle(const Text& title) {
    // The whole title is wrapped in upper case, and each highlight closes that wrapping, sets its
    // own colour and lower case, then opens it again. With "won" highlighted, "Games won" shows as
    // "GAMES won", the last word in yellow.
    return VtxTextFormatter::ReplaceHighlights("<uppercase>" + title.ToString() + "</uppercase>", [](std::string_view content) {
        return fmt::format("</uppercase><color=#FFC800><lowercase>{}</lowercase></color><uppercase>", content);
    });
}

} // namespace

// The cell's name serves twice, as the control's name and as the end of the text id: prefix
// "stats." and name "wins" look up "stats.wins". Renaming a cell therefore changes which title it
// shows.
Ref<Label> StatCells::Add(const Cell& cell) const {
    auto title = Label::Create(
        {.Control = {.Parent = look.Parent, .Layout = TopCenter().Offset(cell.Pos.x, cell.Pos.y), .Name = cell.Name},
         .Text = StyleTitle(Control::Texts().Get(look.TitleT9nPrefix + cell.Name)),
         .AutoSizing = true,
         .Color = VtxColors::TextWhite,
         .Face = {2},
         .Font = &FontType::Principal,
         .FontSizeMax = look.TitleSizeMax,
         .FontSizeMin = 8,
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .MaxWidth = 150,
         .Outline = {VtxColors::StrokeBlack_40, 4},
         .Style = FontStyleFlags::Italic,
         .VerticalAlignment = VerticalTextAlignment::Top});

    if (cell.Value) {
        // The value's top edge is tied to the title's bottom edge and raised by 9.5, so it follows
        // the title's height.
        Label::Create({.Control = {.Parent = title, .Layout = BottomCenter().Pivot_TopCenter().Offset(0, 9.5f), .Name = "value"},
                       .Text = *cell.Value,
                       .QdStyle = look.ValueStyle,
                       .CharacterSpacing = cell.ValueSpacing,
                       .Color = VtxColors::TextYellow,
                       .Face = {2},
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .MaxWidth = 125,
                       .Outline = {VtxColors::StrokeBlack_80, 3.5f},
                       .VerticalAlignment = VerticalTextAlignment::Top});
    }
    if (cell.Icon) {
        CreateIcon(title, "icon", *cell.Icon, cell.IconOffset);
    }
    return title;
}

void StatCells::AddPortrait(const Cell& cell, const Sprite& backing, const Sprite& portrait) const {
    // Add still draws the cell's own icon if one is set, so leave that empty for a portrait. The
    // portrait is a child of the backing and shifts with the cell's icon offset.
    const auto icon = CreateIcon(Add(cell), "favIcon", backing, cell.IconOffset);
    Image::Create({.Control = {.Parent = icon, .Layout = BottomCenter().Offset(0, 1), .Name = "player"},
                   .Material = look.Material,
                   .Sprite = portrait});
}

// The meter's height is measured from the top edge of the title, not from the parent; a negative
// value lowers it.
void StatCells::AddVsMeter(const Cell& cell, float meterY, const IVsMeterSprites& sprites, int wonPct, int lostPct) const {
    VsMeter::Create(
        {.Control = {.Parent = Add(cell), .Layout = TopCenter().Offset(0, meterY).Size(150, 36), .Name = "wonVsLostMeter"},
         .LostValue = lostPct,
         .Material = look.Material,
         .Sprites = &sprites,
         .WonValue = wonPct});
}

Ref<Control> StatCells::CreateIcon(const Ref<Control>& title, std::string name, const Sprite& sprite,
                                   Engine::Vector2 offset) const {
    return Image::Create({.Control = {.Parent = title,
                                      .Layout = TopCenter().Pivot_BottomCenter().Offset(offset.x, offset.y),
                                      .Name = std::move(name)},
                          .Material = look.Material,
                          .Sprite = sprite});
}

} // namespace Quandrel::Games::Vtx
