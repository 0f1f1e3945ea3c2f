#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel {

enum class RegexOptions { None, IgnoreCase };

/// A compiled Perl-style regular expression over bytes. "^" and "$" are the ends of the text; "." stops at a line feed.
class Regex {
public:
    /// The whole match, then each group by its number; a group that took no part is empty.
    using Groups = std::vector<std::string>;

    /// Throws FormatException for a malformed pattern.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<Groups> Match(std::string_view text) const;
    std::vector<Groups> Matches(std::string_view text) const;

    /// Replaces every match; "$0", "$1" and so on stand for its groups.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Groups&)>& evaluator) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

} // namespace Quandrel
