#pragma once

#include "Presentation/Atlases/Interfaces/IVsMeterSprites.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// Lays out the statistics of a player: each is a title, with a picture above it and a value below.
class StatCells {
public:
    struct Look {
        Ref<Control> Parent;
        Ref<QdMaterial> Material;
        std::string TitleT9nPrefix; ///< A cell's name completes it to the id of the title.
        float TitleSizeMax = 0;
        LabelStyle ValueStyle;
    };

    struct Cell {
        std::string Name;
        Engine::Vector2 Pos{}; ///< Of the title, from the parent's top centre.
        std::optional<Text> Value;
        std::optional<float> ValueSpacing;
        std::optional<Sprite> Icon;
        Engine::Vector2 IconOffset{0, -4};
    };

    explicit StatCells(Look look) : look(std::move(look)) {}

    /// Gives the title, which the rest of the cell hangs on.
    Ref<Label> Add(const Cell& cell) const;
    /// A cell whose picture is a portrait on a backing.
    void AddPortrait(const Cell& cell, const Sprite& backing, const Sprite& portrait) const;
    void AddVsMeter(const Cell& cell, float meterY, const IVsMeterSprites& sprites, int wonPct, int lostPct) const;

private:
    Ref<Control> CreateIcon(const Ref<Control>& title, std::string name, const Sprite& sprite, Engine::Vector2 offset) const;

    Look look;
};

} // namespace Quandrel::Games::Vtx
