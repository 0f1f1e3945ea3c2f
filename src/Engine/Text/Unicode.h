#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The few questions about characters that setting text raises.
namespace Quandrel::Engine::Unicode {

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

/// One character may map to several ("ß" to "SS"), and differently by language (Turkish "i" to "İ").
std::u32string ToUpper(char32_t character, const std::string& language);
std::u32string ToLower(char32_t character, const std::string& language);

bool IsWhiteSpace(char32_t character);

/// The script that a character is written in (a code of ICU's `UScriptCode`), none for those that several share: figures,
/// punctuation, blanks and marks.
std::optional<int> ScriptOf(char32_t character);

/// Control and formatting characters, which need no glyph.
bool IsInvisible(char32_t character);

/// For each character, whether a line may begin with it. Japanese breaks between phrases, Korean between words.
std::vector<bool> FindLineBreaks(std::u32string_view text);

/// Sets up what the first line breaking of a text in the language of a culture such as "ja-JP", or of a Korean text in any,
/// would: what every thread shares (for Japanese, the phrase dictionary; the ranges of each script), a millisecond or so the
/// first time, and then, on the calling thread, what its own breaker keeps, a tenth of that. Any thread may call it.
void PrepareLineBreaks(std::string_view culture);

} // namespace Quandrel::Engine::Unicode
