/*
 * Judges a finished name by replaying it as typing: ValidateName passes each character, with the
 * text before it, to ValidateTextInput. Both therefore follow the same character and spacing
 * rules, and only the length is checked separately.
 */
#include "Application/Services/UserNameValidator.h"

#include "Domain/Profile/PlayerName.h"

#include <algorithm>
#include <ranges>
#include <string>

namespace Quandrel::Games::Vtx {

namespace {

bool AreBothBlank(char first, char second) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    return blanks.contains(first) && blanks.contains(second);
}

} // namespace

bool UserNameValidator::ValidateTextInput(std::string_view text, int index, char32_t requestedChar) const {
    if (!IsNameLetterOrDigit(requestedChar) && (requestedChar != ' ' || index == 0)) {
        return false;
    }

    std::string edited(text);
    // An empty text ignores the index, and otherwise it must lie within the text. The cast loses
    // nothing, as only ASCII gets this far.
    edited.insert(text.empty() ? 0 : index, 1, static_cast<char>(requestedChar));
    // Typing a space into "ab cd" at index 2 puts two blanks together and is refused; at index 1
    // it gives "a b cd" and passes.
    return std::ranges::adjacent_find(edited, AreBothBlank) == edited.end();
}

bool UserNameValidator::ValidateName(std::string_view name) const {
    // Only ASCII passes, so bytes count as characters.
    const int length = static_cast<int>(name.size());
    if (length < minLength || length > maxLength) {
        return false;
    }
    return std::ranges::all_of(std::views::iota(0, length), [&](int i) {
        // Going through unsigned char keeps a byte above 127 from becoming a huge code point where
        // char is signed.
        return ValidateTextInput(name.substr(0, i), i, static_cast<unsigned char>(name[i]));
    });
}

} // namespace Quandrel::Games::Vtx
