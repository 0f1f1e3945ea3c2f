#pragma once

#include "Quandrel.Core/Text/Culture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel {

/// Operations on UTF-8 text. Lengths count characters, not bytes.
inline namespace StringExtensions {

int CharCount(std::string_view text);
bool IsNullOrWhitespace(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string Trim(std::string_view text);
std::string ToLower(std::string_view text, const Culture& culture = Culture::Current());
std::string ToUpper(std::string_view text, const Culture& culture = Culture::Current());
std::string FirstCharToLowerCase(std::string_view text);

std::string EnsureHasPrefix(std::string_view text, std::string_view prefix);
std::string EnsureHasSuffix(std::string_view text, std::string_view suffix);
std::string EnsureHasntPrefix(std::string_view text, std::string_view prefix);
std::string EnsureHasntSuffix(std::string_view text, std::string_view suffix);
std::string TrimStart(std::string_view text, std::string_view value);

// Both throw std::invalid_argument unless the length is between 1 and that of the text.
std::string Left(std::string_view text, int length);
std::string Right(std::string_view text, int length);

/// The first `length` characters, or the whole text when it has no more; a character is never cut in two.
std::string LeftAtMost(std::string_view text, int length);

/// What follows the first character of the last occurrence of a value; the whole text when there is none.
std::string SubstringFromLast(std::string_view text, std::string_view value);

/// Empty parts are kept.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::string_view separator, std::span<const std::string> parts);

/// Replaces plain text; Regex::Replace takes patterns.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// "PowerPackType" gives "Power Pack Type".
std::string SeparateIntoWords(std::string_view text, std::string_view separator = " ");

/// "a big dog" gives "a Big Dog".
std::string ToInitialCaps(std::string_view text);

/// "PowerPackType" gives "power_pack_type".
std::string ToSnakeCase(std::string_view text);

// The parsers allow white space around the value and a leading sign.
std::optional<bool> TryParseBool(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Invariant);
std::optional<float> TrySafeParseToFloat(std::string_view text, const Culture& culture = Culture::Invariant);
float SafeParseToFloat(std::string_view text, float defaultValue = 0);

// These throw FormatException.
bool ToBool(std::string_view text);
int ToInt(std::string_view text);
std::int64_t ToLong(std::string_view text);

} // namespace StringExtensions

} // namespace Quandrel
