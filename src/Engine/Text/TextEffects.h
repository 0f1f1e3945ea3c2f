#pragma once

#include "Engine/Math/Color.h"

#include <algorithm>
#include <optional>

namespace Quandrel::Engine {

/// A line along the glyphs' edges, reaching `Thickness` to either side of them.
struct TextOutline {
    Engine::Color Color{0, 0, 0, 0.5f};
    float Thickness = 0;
};

/// A shadow in the shape of the text and its outline. Its offsets count up to 1 either way.
struct TextUnderlay {
    Engine::Color Color{0, 0, 0, 0.5f};
    float Dilate = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    float Softness = 0;

    bool operator==(const TextUnderlay&) const = default;
};

/// What is drawn around glyphs without moving them. Lengths are in tenths of an em, so they follow the font size.
struct TextEffects {
    static constexpr float EmsPerUnit = 0.1f;

    // The fonts are heavy already: a face that swelled further would close its counters, and an outline that bit deeper would
    // swallow their thinner strokes.
    static constexpr float GreatestSwell = 0.15f;
    static constexpr float DeepestBite = 0.18f;

    float FaceDilation = 0; ///< Moves the glyphs' edges outwards.
    std::optional<TextOutline> Outline;
    std::optional<TextUnderlay> Underlay;

    float OutlineThickness() const { return Outline ? std::max(Outline->Thickness, 0.0f) : 0; }

    /// In ems outwards from the font's own edge.
    float FaceEdge() const {
        return std::clamp(FaceDilation - OutlineThickness(), std::min(FaceDilation, 0.0f) - DeepestBite, GreatestSwell) *
               EmsPerUnit;
    }

    /// Likewise, with the outline.
    float OuterEdge() const { return OutlineThickness() > 0 ? (FaceDilation + OutlineThickness()) * EmsPerUnit : FaceEdge(); }
};

} // namespace Quandrel::Engine
