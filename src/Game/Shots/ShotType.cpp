/*
 * Keeps the fixed attributes of the shot types in one constant table and turns names back into
 * types. The getters and the Is tests in the header go through Attributes(), which picks a row by
 * the enumerator's number. Parse() runs the other way: it walks All() and compares each Name(),
 * which again reads the table, so the strings are written down in one place.
 */
#include "Game/Shots/ShotType.h"

#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Game {

// The enumerator's number is the row index, so the rows must stand in the order of Value: Drive is
// 6 and reads the seventh row. The array takes its size from Smash, which has to stay the last
// enumerator. A row left out would shift those after it and leave an empty one at the end, without
// a compile error.
const ShotType::Row& ShotType::Attributes() const {
    using Style = ShotStyle;
    using Kind = ShotKind;
    using Level = ShotLevel;
    using Family = ShotFamily;
    using Bounce = ShotLength;
    using Hit = BallLength;
    using Spin = Game::SpinType;
    using Weight = Game::SpinWeight;

    // clang-format off
    static constexpr std::array<Row, Smash + 1> Rows{{
        {"None",           Style::None,      Kind::None,     Level::None,  Family::None,   Bounce::None,     Hit::None,  Spin::None,     Weight::None},
        {"FastServe",      Style::Attacking, Kind::Flat,     Level::Basic, Family::Serve,  Bounce::Long,     Hit::None,  Spin::None,     Weight::None},
        {"BackspinServe",  Style::Defensive, Kind::Backspin, Level::Basic, Family::Serve,  Bounce::Short,    Hit::None,  Spin::Backspin, Weight::Light},
        {"ChopServe",      Style::Defensive, Kind::Backspin, Level::Pro,   Family::Serve,  Bounce::Variable, Hit::None,  Spin::Backspin, Weight::Heavy},
        {"SmashableServe", Style::None,      Kind::Flat,     Level::Basic, Family::Serve,  Bounce::Long,     Hit::None,  Spin::None,     Weight::None},
        {"Chop",           Style::Defensive, Kind::Backspin, Level::Pro,   Family::Return, Bounce::Variable, Hit::Long,  Spin::Backspin, Weight::Heavy},
        {"Drive",          Style::Attacking, Kind::Topspin,  Level::Basic, Family::Return, Bounce::Long,     Hit::Long,  Spin::Topspin,  Weight::Light},
        {"Flip",           Style::Attacking, Kind::Topspin,  Level::Pro,   Family::Return, Bounce::Long,     Hit::Short, Spin::Topspin,  Weight::Light},
        {"Lob",            Style::None,      Kind::Lob,      Level::Basic, Family::Return, Bounce::Long,     Hit::None,  Spin::None,     Weight::None},
        {"LongPush",       Style::Defensive, Kind::Backspin, Level::Basic, Family::Return, Bounce::Short,    Hit::Long,  Spin::Backspin, Weight::Light},
        {"Loop",           Style::Attacking, Kind::Topspin,  Level::Pro,   Family::Return, Bounce::Long,     Hit::Long,  Spin::Topspin,  Weight::Heavy},
        {"Push",           Style::Defensive, Kind::Backspin, Level::Basic, Family::Return, Bounce::Short,    Hit::Short, Spin::Backspin, Weight::Light},
        {"ShortDrive",     Style::Attacking, Kind::Topspin,  Level::Basic, Family::Return, Bounce::Long,     Hit::Short, Spin::Topspin,  Weight::Light},
        {"Smash",          Style::Attacking, Kind::Smash,    Level::Basic, Family::Return, Bounce::Long,     Hit::None,  Spin::None,     Weight::None},
    }};
    // clang-format on
    return Rows[value];
}

std::span<const ShotType> ShotType::All() {
    // None is left out, so a caller who walks the list sees real shots only. A new shot has to be
    // added here by hand, with the count raised, or Parse() will not find it.
    static constexpr std::array<ShotType, 13> Types{FastServe, BackspinServe, ChopServe, SmashableServe, Chop,       Drive, Flip,
                                                    Lob,       LongPush,      Loop,      Push,           ShortDrive, Smash};
    return Types;
}

ShotType ShotType::Parse(std::string_view name) {
    for (const ShotType type : All()) {
        if (type.Name() == name) {
            return type;
        }
    }
    // All() does not contain None, so its name, read from row 0, needs a test of its own.
    if (name == ShotType().Name()) {
        return None;
    }
    throw std::out_of_range(fmt::format("name: {}", name));
}

} // namespace Quandrel::Games::Vtx::Game
