#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <string_view>

namespace Quandrel::Games::Vtx {

/// Decides what a player may be called: ASCII letters, digits and single spaces, but no space at the start.
class UserNameValidator : public Object {
public:
    UserNameValidator(int minLength, int maxLength) : minLength(minLength), maxLength(maxLength) {}

    int MinLength() const { return minLength; }
    int MaxLength() const { return maxLength; }

    /// Whether the character may be typed into the text at that index.
    bool ValidateTextInput(std::string_view text, int index, char32_t requestedChar) const;
    bool ValidateName(std::string_view name) const;

private:
    int minLength;
    int maxLength;
};

} // namespace Quandrel::Games::Vtx
