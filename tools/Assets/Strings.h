#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Assets {

using Words = std::vector<std::string>;

/// The pieces between separators, empty ones included.
Words Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Replaces what stands between each opening and the next closing character.
std::string Rewrite(std::string_view text, std::string_view opening, char closing,
                    const std::function<std::string(const std::string&)>& replace);

/// The numbers of a list such as "2,2,506,220" or "0 0 64 64"; none when anything else is in it.
std::vector<double> ParseNumbers(std::string_view text);

} // namespace Quandrel::Assets
