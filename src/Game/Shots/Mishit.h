#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace Quandrel::Games::Vtx::Game {

/// Where a mishit ball goes.
BOOST_DEFINE_ENUM_CLASS(Outcome, None, Net, Wide, Long, Under, Short, Unknown)

/// Why a shot is mishit.
BOOST_DEFINE_ENUM_CLASS(Reason, None, AttackedBackspin, BackspinnedAttack, BackspinnedSmash, BackspinnedSmashable, Mistimed)

/// A shot that the rules send astray.
struct Mishit {
    Game::Outcome Outcome = Game::Outcome::None;
    Game::Reason Reason = Game::Reason::None;

    /// A clean hit.
    static const Mishit None;

    bool IsMistimed() const { return Reason == Game::Reason::Mistimed; }
    bool IsWrongMode() const { return Reason != Game::Reason::None && !IsMistimed(); }

    /// "Net (Mistimed)"
    std::string ToString() const;

    bool operator==(const Mishit&) const = default;
};

inline constexpr Mishit Mishit::None{};

} // namespace Quandrel::Games::Vtx::Game
