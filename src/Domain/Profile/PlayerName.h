#pragma once

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// The most characters a player can type into a name.
inline constexpr int MaxPlayerNameLength = 18;

/// What a name is made of, besides single spaces between its words: the ASCII letters and digits.
bool IsNameLetterOrDigit(char32_t character);

/// A name read from a file or a reply, reduced to what a player could have typed, so that no label is handed more: its
/// letters and digits, one space where it had blanks between them, at most 18 characters. A line break, a mark, another
/// script or a byte that is not text never reaches a label; a name of none of these is empty.
std::string ShownPlayerName(std::string_view name);

} // namespace Quandrel::Games::Vtx
