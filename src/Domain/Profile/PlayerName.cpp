/*
 * Filters a name byte by byte in one pass, holding a blank back until the next accepted character
 * shows that a space is needed.
 */
#include "Domain/Profile/PlayerName.h"

#include "Quandrel.Core/Text/Ascii.h"

#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

bool IsNameLetterOrDigit(char32_t character) {
    return IsAsciiLetterOrDigit(character);
}

std::string ShownPlayerName(std::string_view name) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";

    // Every byte of a character beyond ASCII is beyond it too, so no character is split.
    std::string shown;
    bool isAfterBlank = false;
    for (const char byte : name) {
        if (Blanks.contains(byte)) {
            // Blanks before the first accepted character are dropped.
            isAfterBlank = !shown.empty();
            continue;
        }
        if (!IsNameLetterOrDigit(static_cast<unsigned char>(byte))) {
            continue;
        }

        const auto room = MaxPlayerNameLength - std::ssize(shown);
        // A held space needs room for itself and its character: at 17 characters the name ends
        // there instead of gaining a space.
        if (room < (isAfterBlank ? 2 : 1)) {
            return shown;
        }
        if (std::exchange(isAfterBlank, false)) {
            shown += ' ';
        }
        shown += byte;
    }
    // Trailing blanks leave one space if it fits.
    if (isAfterBlank && std::ssize(shown) < MaxPlayerNameLength) {
        shown += ' ';
    }
    return shown;
}

} // namespace Quandrel::Games::Vtx
