#pragma once

namespace Quandrel {

/// Plain ASCII's classes of characters, for texts that the game reads as codes rather than as words of a language (culture
/// names, settings, mangled type names, file addresses, tokens, player names): the same whatever the locale, unlike the C
/// library's, and false for every byte of a character beyond ASCII.
constexpr bool IsAscii(char32_t character) {
    return character < 0x80U;
}

constexpr bool IsAsciiLower(char32_t character) {
    return character >= 'a' && character <= 'z';
}

constexpr bool IsAsciiUpper(char32_t character) {
    return character >= 'A' && character <= 'Z';
}

constexpr bool IsAsciiLetter(char32_t character) {
    return IsAsciiLower(character) || IsAsciiUpper(character);
}

constexpr bool IsAsciiDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

constexpr bool IsAsciiLetterOrDigit(char32_t character) {
    return IsAsciiLetter(character) || IsAsciiDigit(character);
}

constexpr char AsciiLower(char letter) {
    return IsAsciiUpper(static_cast<unsigned char>(letter)) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace Quandrel
