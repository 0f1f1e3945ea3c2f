#pragma once

#include <string>

namespace Quandrel::Games::Vtx {

/// Points of the weekly star league. The game service awards and totals them; the game only carries them.
struct StarPoint {
    int Value = 0;

    static const StarPoint Zero;

    static constexpr StarPoint From(int value) { return {value}; }

    constexpr explicit operator int() const { return Value; }
    std::string ToString() const { return std::to_string(Value); }

    auto operator<=>(const StarPoint&) const = default;
};

inline constexpr StarPoint StarPoint::Zero{};

} // namespace Quandrel::Games::Vtx
