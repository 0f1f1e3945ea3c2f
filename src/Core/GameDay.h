#pragma once

#include "Quandrel.Core/Time/DateTime.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// A calendar day of the game. It starts at 03:00 local time and is held as the UTC instant of that start.
class GameDay {
public:
    GameDay() = default;

    /// Takes the instant as it is, without moving it to the start of its day.
    explicit GameDay(DateTime start) : dateTime(start) {}

    static GameDay FromUtcDateTime(DateTime source);
    static GameDay Today();
    static GameDay Tomorrow() { return Today().AddDays(1); }

    GameDay AddDays(int days) const { return GameDay(dateTime.AddDays(days)); }
    DateTime ToUniversalTime() const { return dateTime; }
    std::string ToString() const;

    /// Whole days between the UTC dates on which the two began.
    int operator-(GameDay other) const { return (dateTime.Date() - other.dateTime.Date()).Days(); }
    bool operator==(const GameDay&) const = default;

private:
    DateTime dateTime;
};

} // namespace Quandrel::Games::Vtx
