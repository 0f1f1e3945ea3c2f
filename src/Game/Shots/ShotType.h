#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Game {

BOOST_DEFINE_ENUM_CLASS(ShotStyle, None, Attacking, Defensive)
BOOST_DEFINE_ENUM_CLASS(ShotKind, None, Backspin, Topspin, Smash, Lob, Flat)
BOOST_DEFINE_ENUM_CLASS(ShotLevel, None, Basic, Pro)
BOOST_DEFINE_ENUM_CLASS(ShotFamily, None, Serve, Return)
BOOST_DEFINE_ENUM_CLASS(ShotLength, None, Short, Long, Variable)
BOOST_DEFINE_ENUM_CLASS(BallLength, None, Short, Long)
BOOST_DEFINE_ENUM_CLASS(SpinType, None, Backspin, Topspin)
BOOST_DEFINE_ENUM_CLASS(SpinWeight, None, Light, Heavy)

/// What a player asks for when hitting: one of the three shot buttons.
BOOST_DEFINE_ENUM_CLASS(ShotMode, None, Attack, Backspin, Boost)
BOOST_DEFINE_ENUM_CLASS(ShotTiming, None, VeryEarly, Early, Perfect, Late, VeryLate)
BOOST_DEFINE_ENUM_CLASS(ShotStatus, None, Good, Mishit)

/// One of the four serves and nine returns. It compares and switches like an enumeration: `case ShotType::Drive:`.
class ShotType {
public:
    enum Value {
        None,
        FastServe,
        BackspinServe,
        ChopServe,
        SmashableServe,
        Chop,
        Drive,
        Flip,
        Lob,
        LongPush,
        Loop,
        Push,
        ShortDrive,
        Smash
    };

    constexpr ShotType(Value value = None) : value(value) {}
    constexpr operator Value() const { return value; }

    /// The thirteen named types, serves first.
    static std::span<const ShotType> All();

    /// Throws for anything but the exact name of a type.
    static ShotType Parse(std::string_view name);

    std::string_view Name() const { return Attributes().Name; }
    std::string ToString() const { return std::string(Name()); }

    ShotStyle Style() const { return Attributes().Style; }
    ShotKind Kind() const { return Attributes().Kind; }
    ShotLevel Level() const { return Attributes().Level; }
    ShotFamily Family() const { return Attributes().Family; }

    /// How long this shot's ball bounces on the receiver's side; `Variable` when that depends on the flight.
    ShotLength BounceLength() const { return Attributes().BounceLength; }

    /// The length of the incoming ball that this return answers.
    BallLength HitLength() const { return Attributes().HitLength; }
    Game::SpinType SpinType() const { return Attributes().SpinType; }
    Game::SpinWeight SpinWeight() const { return Attributes().SpinWeight; }

    bool IsBackspin() const { return Kind() == ShotKind::Backspin; }
    bool IsTopspin() const { return Kind() == ShotKind::Topspin; }
    bool IsLob() const { return Kind() == ShotKind::Lob; }
    bool IsSmash() const { return Kind() == ShotKind::Smash; }
    bool IsBasic() const { return Level() == ShotLevel::Basic; }
    bool IsPro() const { return Level() == ShotLevel::Pro; }
    bool IsServe() const { return Family() == ShotFamily::Serve; }
    bool IsReturn() const { return Family() == ShotFamily::Return; }
    bool IsHeavySpin() const { return SpinWeight() == Game::SpinWeight::Heavy; }
    bool IsLightSpin() const { return SpinWeight() == Game::SpinWeight::Light; }

private:
    struct Row {
        std::string_view Name;
        ShotStyle Style;
        ShotKind Kind;
        ShotLevel Level;
        ShotFamily Family;
        ShotLength BounceLength;
        BallLength HitLength;
        Game::SpinType SpinType;
        Game::SpinWeight SpinWeight;
    };

    const Row& Attributes() const;

    Value value;
};

} // namespace Quandrel::Games::Vtx::Game
